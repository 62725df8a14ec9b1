; The Windows installer of sostav: the window, sostav-cli, the three
; dictionaries and the licences in one folder, a Start-menu shortcut that
; starts the window in that folder (where it finds Word.txt, as always), and
; an uninstaller registered in "Programs and Features" that takes it all away.
; Built by packaging/windows/CMakeLists.txt, which defines:
;   VERSION, OUTFILE, ICON, FILES (the folder holding what is installed),
;   WINDOW when the build has the window (sostav.exe), and SLOVA when it has
;   the game «Слова из слова» (sostav-slova.exe, with a shortcut of its own).
; 64-bit and Unicode: the only kind this Wine runs, and Cyrillic names need it.
Target amd64-unicode
Unicode true
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!include MUI2.nsh
!include FileFunc.nsh

!define APP_NAME "Программа составления слов"
!define APP_ID "io.github.sostav.Sostav"
!define PUBLISHER "The sostav developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP_ID}"
!define SHORTCUT "$SMPROGRAMS\${APP_NAME}.lnk"
!define SLOVA_NAME "Слова из слова"
!define SLOVA_SHORTCUT "$SMPROGRAMS\${SLOVA_NAME}.lnk"

Name "${APP_NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\sostav"
BrandingText "sostav ${VERSION}"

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
!ifdef WINDOW
  !define MUI_FINISHPAGE_RUN "$INSTDIR\sostav.exe"
!endif
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${FILES}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

; What is installed, one name a line: the uninstaller deletes exactly these.
!macro InstalledFiles DO
  !ifdef WINDOW
    !insertmacro ${DO} "sostav.exe"
  !endif
  !insertmacro ${DO} "sostav-cli.exe"
  !insertmacro ${DO} "sostav-guess.exe"
  !insertmacro ${DO} "sostav-erudit.exe"
  !ifdef SLOVA
    !insertmacro ${DO} "sostav-slova.exe"
  !endif
  !insertmacro ${DO} "Word.txt"
  !insertmacro ${DO} "Word-all.txt"
  !insertmacro ${DO} "Word-forms.txt"
  !insertmacro ${DO} "LICENSE.txt"
  !insertmacro ${DO} "copyright.txt"
!macroend
!macro Install NAME
  File "${FILES}\${NAME}"
!macroend
!macro Remove NAME
  Delete "$INSTDIR\${NAME}"
!macroend

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  !insertmacro InstalledFiles Install
  WriteUninstaller "$INSTDIR\uninstall.exe"
  ; The shortcut's working folder is the output path: the installation folder.
  !ifdef WINDOW
    CreateShortcut "${SHORTCUT}" "$INSTDIR\sostav.exe" "" "$INSTDIR\sostav.exe" 0 SW_SHOWNORMAL "" "${APP_NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\sostav.exe,0"
  !else
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\sostav-cli.exe,0"
  !endif
  !ifdef SLOVA
    CreateShortcut "${SLOVA_SHORTCUT}" "$INSTDIR\sostav-slova.exe" "" "$INSTDIR\sostav-slova.exe" 0 SW_SHOWNORMAL "" \
      "${SLOVA_NAME}"
  !endif

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "https://github.com/sostav/sostav"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; The size "Programs and Features" shows, in KiB.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
  !insertmacro InstalledFiles Remove
  Delete "$INSTDIR\uninstall.exe"
  Delete "${SHORTCUT}"
  Delete "${SLOVA_SHORTCUT}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ; Only when empty: a file the user put there stays, and so does its folder.
  RMDir "$INSTDIR"
SectionEnd
