// The window's own events, run until none waits, on the backend of the build.
#pragma once

#ifdef _WIN32
#include "platform/win32/native.h"
#else
#include <QCoreApplication>
#endif

inline void ProcessWindowEvents() {
#ifdef _WIN32
  platform::ProcessMessages();
#else
  QCoreApplication::processEvents();
#endif
}
