// The window icon: the game's own picture from the start, even where the icon theme has an icon
// of the program's name (the theme is never looked up while the game starts).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "desktop/picture_cache.h"
#include "desktop/window_icon.h"

namespace {

class WindowIconTest : public QObject {
  Q_OBJECT

 private slots:
  void theGamesPictureEvenWhereTheThemeHasAnIcon() {
    // A theme of our own holding an icon of the program's name.
    QTemporaryDir theme;
    const QString apps = theme.path() + "/hicolor/16x16/apps";
    QVERIFY(QDir().mkpath(apps));
    QFile index(theme.path() + "/hicolor/index.theme");
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write(
        "[Icon Theme]\nName=hicolor\nDirectories=16x16/apps\n\n"
        "[16x16/apps]\nSize=16\nType=Fixed\n");
    index.close();
    QPixmap themed(16, 16);
    themed.fill(Qt::red);
    QVERIFY(themed.save(apps + "/org.talveron.Talveron.png"));
    QIcon::setThemeSearchPaths({theme.path()});
    QIcon::setThemeName("hicolor");

    tv::desktop::PictureCache pictures;
    tv::desktop::setWindowIcon(pictures);
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    const QIcon icon = window.windowIcon();
    QVERIFY(icon.name().isEmpty());
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
    const QImage expected = pictures.pixmap("window_icon", {64, 64}, 1).toImage();
    QVERIFY(!expected.isNull());
    QCOMPARE(icon.pixmap(64, 64).toImage(), expected);
  }
};

}  // namespace

QTEST_MAIN(WindowIconTest)
#include "window_icon_test.moc"
