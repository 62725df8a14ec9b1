; The Windows installer of sostav: the window, sostav-cli, the Балда window
; and sostav-balda, the other games' programs, the three dictionaries and the
; licences in one folder, Start-menu shortcuts that start the windows in that
; folder (where they find Word.txt, as always), one that opens a console
; there with sostav-cli on its PATH, and an uninstaller registered in
; "Programs and Features" that takes it all away. For all users (Program
; Files, with administrator rights) or for the current user alone (their own
; programs folder, without them): the first page's choice, or /AllUsers and
; /CurrentUser. A second run finds the installed copy by its entry and
; updates it in its folder.
; Built by packaging/windows/CMakeLists.txt, which defines:
;   VERSION, OUTFILE, ICON, FILES (the folder holding what is installed),
;   LICENCES (the licence page's text: the program's and the dictionaries'),
;   WINDOW when the build has the windows (sostav.exe, sostav-balda-window.exe, sostav-erudit-window.exe,
;   sostav-guess-window.exe), and SLOVA when it has the game «Слова из слова» (sostav-slova.exe, with a
;   shortcut of its own).
; 64-bit and Unicode: the only kind this Wine runs, and Cyrillic names need it.
Target amd64-unicode
Unicode true
ManifestDPIAware true
SetCompressor /SOLID lzma

!define APP_NAME "Программа составления слов"
!define APP_ID "io.github.sostav.Sostav"
!define PUBLISHER "The sostav developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define SHORTCUT "$SMPROGRAMS\${APP_NAME}.lnk"
!define BALDA_SHORTCUT "$SMPROGRAMS\Балда — ходы.lnk"
!define ERUDIT_SHORTCUT "$SMPROGRAMS\Эрудит — ходы.lnk"
!define GUESS_NAME "5 букв — подсказки"
!define GUESS_SHORTCUT "$SMPROGRAMS\${GUESS_NAME}.lnk"
!define CONSOLE_SHORTCUT "$SMPROGRAMS\sostav-cli (командная строка).lnk"
!define SLOVA_NAME "Слова из слова"
!define SLOVA_SHORTCUT "$SMPROGRAMS\${SLOVA_NAME}.lnk"

; For all users or for one: the folder and the entry of an installed copy are
; read from the entry (in HKLM or HKCU) of the chosen kind.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "sostav"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_FUNCTION FindInstalledCopy
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

; The program's name is a phrase of its own ("Программа ..."): set in quotes,
; it reads as a title after NSIS's nouns ("Установка «...»").
Name "«${APP_NAME}»"
OutFile "${OUTFILE}"
BrandingText "sostav ${VERSION}"

; The folder of the copy installed already, or nothing.
Var InstalledIn
; What the first page says of it.
Var UpdateNote

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "${APP_NAME}"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка: ${APP_NAME}"
VIAddVersionKey /LANG=1049 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1049 "LegalCopyright" "© 2026 ${PUBLISHER}"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
; The headings are three lines long with the name.
!define MUI_WELCOMEPAGE_TITLE_3LINES
!define MUI_WELCOMEPAGE_TEXT "Мастер установит «${APP_NAME}» на ваш компьютер.$UpdateNote$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!define MUI_LICENSEPAGE_TEXT_TOP "Лицензии программы и словарей"
!insertmacro MUI_PAGE_LICENSE "${LICENCES}"
!define MULTIUSER_PAGE_CUSTOMFUNCTION_PRE SkipWhenUpdating
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_PAGE_CUSTOMFUNCTION_PRE SkipWhenUpdating
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE_3LINES
!ifdef WINDOW
  !define MUI_FINISHPAGE_RUN "$INSTDIR\sostav.exe"
  !define MUI_FINISHPAGE_RUN_TEXT "&Открыть программу"
!endif
!insertmacro MUI_PAGE_FINISH
!define MUI_PAGE_HEADER_SUBTEXT "Удаление программы с вашего компьютера."
!define MUI_UNCONFIRMPAGE_TEXT_TOP "${APP_NAME} будет удалена с вашего компьютера. $_CLICK"
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; What is installed, one name a line: the uninstaller deletes exactly these,
; the programs first.
!macro Programs DO
  !ifdef WINDOW
    !insertmacro ${DO} "sostav.exe"
    !insertmacro ${DO} "sostav-balda-window.exe"
    !insertmacro ${DO} "sostav-erudit-window.exe"
    !insertmacro ${DO} "sostav-guess-window.exe"
  !endif
  !insertmacro ${DO} "sostav-cli.exe"
  !insertmacro ${DO} "sostav-balda.exe"
  !insertmacro ${DO} "sostav-guess.exe"
  !insertmacro ${DO} "sostav-erudit.exe"
  !ifdef SLOVA
    !insertmacro ${DO} "sostav-slova.exe"
  !endif
!macroend
!macro InstalledFiles DO
  !insertmacro Programs ${DO}
  !insertmacro ${DO} "Word.txt"
  !insertmacro ${DO} "Word-all.txt"
  !insertmacro ${DO} "Word-forms.txt"
  !insertmacro ${DO} "LICENSE.txt"
  !insertmacro ${DO} "copyright.txt"
  ; The Russian messages of sostav-cli, where it looks for them.
  !insertmacro ${DO} "locale\ru\LC_MESSAGES\sostav.mo"
!macroend
!macro Install NAME
  File "/oname=${NAME}" "${FILES}\${NAME}"
!macroend
!macro Remove NAME
  Delete "$INSTDIR\${NAME}"
!macroend

; A program that runs cannot be opened for writing: its name is added to $R0.
!macro FindRunning NAME
  ${If} ${FileExists} "$INSTDIR\${NAME}"
    ClearErrors
    FileOpen $0 "$INSTDIR\${NAME}" a
    ${If} ${Errors}
      StrCpy $R0 "$R0$\r$\n    ${NAME}"
    ${Else}
      FileClose $0
    ${EndIf}
  ${EndIf}
!macroend

Function .onInit
  SetRegView 64
  ; A folder given with /D stays the folder, whatever the entries say.
  StrCpy $R9 $INSTDIR
  !insertmacro MULTIUSER_INIT
  ${If} $R9 != ""
    StrCpy $INSTDIR $R9
  ${EndIf}
FunctionEnd

; Called whenever the kind of installation is chosen: the copy of that kind
; installed already is updated in its folder.
Function FindInstalledCopy
  ReadRegStr $InstalledIn SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $InstalledIn == ""
    StrCpy $UpdateNote ""
  ${Else}
    StrCpy $UpdateNote "$\r$\n$\r$\nОна уже установлена в папке $InstalledIn: установка обновит её там."
  ${EndIf}
FunctionEnd

; An update asks neither the kind nor the folder again.
Function SkipWhenUpdating
  ${If} $InstalledIn != ""
    Abort
  ${EndIf}
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; Nothing is replaced or deleted while a program runs: a program left open
; is named, and the update or the uninstall stops there, with everything in
; place. WHAT is "обновить" or "удалить"; DONE, what stops.
!macro StopIfRunning WHAT DONE
  retry:
  StrCpy $R0 ""
  !insertmacro Programs FindRunning
  ${If} $R0 != ""
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "Эти программы открыты, и их нельзя ${WHAT}:$R0$\r$\n$\r$\nЗакройте их и нажмите «Повтор»." \
      /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Abort "${DONE} прервано: открыты программы$R0"
  ${EndIf}
!macroend
Function StopIfRunning
  !insertmacro StopIfRunning "обновить" "Обновление"
FunctionEnd
Function un.StopIfRunning
  !insertmacro StopIfRunning "удалить" "Удаление"
FunctionEnd

Section
  Call StopIfRunning
  SetOutPath "$INSTDIR"
  CreateDirectory "$INSTDIR\locale\ru\LC_MESSAGES"
  !insertmacro InstalledFiles Install
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The shortcuts' working folder is the output path: the installation folder.
  !ifdef WINDOW
    CreateShortcut "${SHORTCUT}" "$INSTDIR\sostav.exe" "" "$INSTDIR\sostav.exe" 0 SW_SHOWNORMAL "" "${APP_NAME}"
    CreateShortcut "${BALDA_SHORTCUT}" "$INSTDIR\sostav-balda-window.exe" "" "$INSTDIR\sostav-balda-window.exe" 0 \
        SW_SHOWNORMAL "" "Балда — ходы"
    CreateShortcut "${ERUDIT_SHORTCUT}" "$INSTDIR\sostav-erudit-window.exe" "" "$INSTDIR\sostav-erudit-window.exe" \
        0 SW_SHOWNORMAL "" "Эрудит — ходы"
    CreateShortcut "${GUESS_SHORTCUT}" "$INSTDIR\sostav-guess-window.exe" "" "$INSTDIR\sostav-guess-window.exe" 0 \
        SW_SHOWNORMAL "" "${GUESS_NAME}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\sostav.exe,0"
  !else
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\sostav-cli.exe,0"
  !endif
  ; cmd expands %PATH% when it runs the command.
  CreateShortcut "${CONSOLE_SHORTCUT}" "$SYSDIR\cmd.exe" '/k set "PATH=$INSTDIR;%PATH%" && sostav-cli --version' \
    "$INSTDIR\sostav-cli.exe" 0 SW_SHOWNORMAL "" "Командная строка с sostav-cli"
  !ifdef SLOVA
    CreateShortcut "${SLOVA_SHORTCUT}" "$INSTDIR\sostav-slova.exe" "" "$INSTDIR\sostav-slova.exe" 0 SW_SHOWNORMAL "" \
      "${SLOVA_NAME}"
  !endif

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "https://github.com/sostav/sostav"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; The size "Programs and Features" shows, in KiB.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  Call un.StopIfRunning
  !insertmacro InstalledFiles Remove
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR\locale\ru\LC_MESSAGES"
  RMDir "$INSTDIR\locale\ru"
  RMDir "$INSTDIR\locale"
  Delete "${SHORTCUT}"
  Delete "${BALDA_SHORTCUT}"
  Delete "${ERUDIT_SHORTCUT}"
  Delete "${GUESS_SHORTCUT}"
  Delete "${CONSOLE_SHORTCUT}"
  Delete "${SLOVA_SHORTCUT}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; Only when empty: a file the user put there stays, and so does its folder.
  RMDir "$INSTDIR"
  ; What an install for one user may have been the first to make.
  ${If} $MultiUser.InstallMode == CurrentUser
    ; The user's programs folder, found as MultiUser.nsh finds it.
    GetKnownFolderPath $0 {5CD7AEE2-2219-4A67-B85D-6C9CE15660CB}
    ${If} $0 == ""
      StrCpy $0 "$LOCALAPPDATA\Programs"
    ${EndIf}
    RMDir "$0"
    DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
  ${EndIf}
SectionEnd
