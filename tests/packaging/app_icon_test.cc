// The icon the window carries: every size rendered from the drawing is
// built into the program, and the desktop entry is named after it.
#include "platform/app_icon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>

namespace {

TEST(AppIconTest, WindowsGetTheBuiltInPicturesInEverySize) {
  SetApplicationIcon(SOSTAV_APP_ID);
  const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size << " px missing";
  // A picture really drawn, not an empty one: the corners are clear, the
  // middle is not.
  const QImage picture = QApplication::windowIcon().pixmap(QSize(48, 48)).toImage();
  EXPECT_EQ(qAlpha(picture.pixel(47, 0)), 0);
  EXPECT_EQ(qAlpha(picture.pixel(30, 30)), 255);
  EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(SOSTAV_APP_ID));
}

}  // namespace
