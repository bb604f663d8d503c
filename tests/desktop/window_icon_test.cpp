// The window icon: the built-in picture until the first window has been painted, then the icon
// theme's, where the theme has one.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "desktop/window_icon.h"

namespace {

constexpr const char* kIconName = "org.talveron.Talveron";

class CountedPaints : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override { ++paints; }
};

class WindowIconTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // A theme of our own holding the icon at one size.
    const QString apps = theme_.path() + "/hicolor/16x16/apps";
    QVERIFY(QDir().mkpath(apps));
    QFile index(theme_.path() + "/hicolor/index.theme");
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write(
        "[Icon Theme]\nName=hicolor\nDirectories=16x16/apps\n\n"
        "[16x16/apps]\nSize=16\nType=Fixed\n");
    index.close();
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    QVERIFY(picture.save(apps + "/" + kIconName + ".png"));
    QIcon::setThemeSearchPaths({theme_.path()});
    QIcon::setThemeName("hicolor");
  }

  void themedIconComesAfterTheFirstPaint_data() {
    QTest::addColumn<QString>("themeName");
    QTest::addColumn<bool>("themed");
    QTest::newRow("installed") << QString(kIconName) << true;
    QTest::newRow("not installed") << QString("org.talveron.Missing") << false;
  }

  void themedIconComesAfterTheFirstPaint() {
    QFETCH(QString, themeName);
    QFETCH(bool, themed);
    QPixmap picture(64, 64);
    picture.fill(Qt::blue);
    const QIcon builtIn(picture);
    tv::desktop::setWindowIconThemedAfterFirstPaint(builtIn, themeName);
    QCOMPARE(QApplication::windowIcon().cacheKey(), builtIn.cacheKey());

    CountedPaints window;
    window.resize(100, 100);
    // Events before any paint leave the built-in icon in place.
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::windowIcon().cacheKey(), builtIn.cacheKey());
    window.show();
    QTRY_VERIFY(window.paints > 0);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::windowIcon().name(), themed ? themeName : QString());
    if (!themed) QCOMPARE(QApplication::windowIcon().cacheKey(), builtIn.cacheKey());
    QCOMPARE(window.windowIcon().name(), QApplication::windowIcon().name());
  }

 private:
  QTemporaryDir theme_;
};

}  // namespace

QTEST_MAIN(WindowIconTest)
#include "window_icon_test.moc"
