// The picture set and the text of every screen as the desktop draws them: every picture a
// control names exists, has its designed size and draws something; the pictures baked into the
// program are those drawings; every caption's characters exist in the IPA font its game font
// maps to.
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QResource>
#include <QSvgRenderer>
#include <QTest>
#include <filesystem>
#include <set>

#include "desktop/fonts.h"
#include "desktop/picture_cache.h"
#include "pictures/baked_picture.h"
#include "pictures/svg_render.h"
#include "screens/registry.h"
#include "script_services.h"
#include "table_pictures.h"

namespace {

// The designed size of every picture of the set, by asset name.
QSize designedSize(const QString& asset) {
  static const std::pair<const char*, QSize> sizes[] = {
      {"^portrait_[1-9]$", {128, 128}},
      {"^(icon|command|potion)_", {50, 50}},
      {"^button_", {200, 50}},
      {"^page_", {100, 30}},
      {"^(title_picture|village_background|opening_[1-4]|closing_[12]|game_over)$", {300, 300}},
      {"^place_", {128, 128}},
      {"^village_(home|shop|temple|status|cave|save_quit)$", {64, 64}},
      {"^battle_backdrop$", {600, 250}},
      {"^monster_(slime_blue|slime_red|wisp|shield|trial_water|trial_fire|trial_wind|trial_earth)$",
       {100, 100}},
      {"^monster_trial_spirit$", {120, 120}},
      {"^monster_sword$", {100, 200}},
      {"^window_icon$", {64, 64}},
      {"^village_square$", {162, 432}},
  };
  for (const auto& [pattern, size] : sizes) {
    if (QRegularExpression(pattern).match(asset).hasMatch()) return size;
  }
  return {};
}

// The four figures may take any size from 56 x 110 to 115 x 150.
bool isFigure(const QString& asset) {
  return QRegularExpression("^monster_(priestess|warrior|witch|nymph)$").match(asset).hasMatch();
}

bool drawsSomething(QSvgRenderer& renderer, QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) != 0) return true;
    }
  }
  return false;
}

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { tv::desktop::installGameFonts(); }

  void everyAssetHasItsDesignedSizeAndDraws() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TALVERON_ASSETS_DIR)) {
      if (entry.path().extension() != ".svg") continue;
      const QString asset = QString::fromStdString(entry.path().stem().string());
      QSvgRenderer renderer(tv::desktop::PictureCache::path(asset));
      QVERIFY2(renderer.isValid(), qPrintable(asset + " is not in the resources"));
      const QSize size = renderer.defaultSize();
      if (isFigure(asset)) {
        QVERIFY2(size.width() >= 56 && size.width() <= 115 && size.height() >= 110 &&
                     size.height() <= 150,
                 qPrintable(asset));
      } else {
        QVERIFY2(designedSize(asset).isValid(), qPrintable(asset + " has no designed size"));
        QCOMPARE(size, designedSize(asset));
      }
      QVERIFY2(drawsSomething(renderer, size), qPrintable(asset + " draws nothing"));
      ++count;
    }
    QVERIFY(count > 0);
  }

  void theCacheServesEveryDrawingAsItRenders() {
    const QByteArray set = QResource(":/baked/pictures").uncompressedData();
    const tv::pictures::BakedPictures baked(set);
    tv::desktop::PictureCache cache;
    for (const auto& entry : std::filesystem::directory_iterator(TALVERON_ASSETS_DIR)) {
      if (entry.path().extension() != ".svg") continue;
      const QString asset = QString::fromStdString(entry.path().stem().string());
      const QString drawing = tv::desktop::PictureCache::path(asset);
      const QSize designed = tv::pictures::designedSize(drawing);
      QVERIFY2(!baked.find(asset, designed).isNull(), qPrintable(asset + " is not baked"));
      // The baked size, and one it was not baked at.
      for (const QSize size : {designed, designed - QSize(1, 1)}) {
        const QImage served = cache.pixmap(asset, size, 1)
                                  .toImage()
                                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(served == tv::pictures::renderSvg(drawing, size), qPrintable(asset));
      }
    }
  }

  void theBakedSetIsBakedAtEveryTableSize() {
    const QByteArray set = QResource(":/baked/pictures").uncompressedData();
    const tv::pictures::BakedPictures baked(set);
    for (const auto& [asset, size, where] : tv::pictures::tablePictures()) {
      QVERIFY2(!baked.find(asset, size).isNull(), where.c_str());
    }
  }

  void aBakedPictureIsFoundOnlyAtItsOwnSize() {
    QImage wide(3, 2, QImage::Format_ARGB32_Premultiplied);
    wide.fill(qRgba(10, 20, 30, 128));
    wide.setPixel(2, 1, qRgba(1, 2, 3, 255));
    QImage tall(2, 3, QImage::Format_ARGB32_Premultiplied);
    tall.fill(qRgba(200, 100, 0, 255));
    const QByteArray set = tv::pictures::bakeSet({{"a", wide}, {"a", tall}, {"bb", tall}});
    const tv::pictures::BakedPictures baked(set);
    QCOMPARE(baked.find("a", {3, 2}), wide);
    QCOMPARE(baked.find("a", {2, 3}), tall);
    QCOMPARE(baked.find("bb", {2, 3}), tall);
    QVERIFY(baked.find("bb", {3, 2}).isNull());
    QVERIFY(baked.find("c", {3, 2}).isNull());
    // A set cut short keeps the pictures whose pixels lie before the cut.
    const QByteArray cut = set.chopped(1);
    const tv::pictures::BakedPictures damaged(cut);
    QCOMPARE(damaged.find("a", {2, 3}), tall);
    QVERIFY(damaged.find("bb", {2, 3}).isNull());
    const QByteArray noIndex = set.left(10);
    QVERIFY(tv::pictures::BakedPictures(noIndex).find("a", {3, 2}).isNull());
  }

  void everyCaptionRendersInAnIpaFont() {
    tv::headless::ScriptDialogs dialogs;
    tv::headless::ScriptRandom random;
    tv::App app({dialogs, random, std::make_shared<tv::MemorySaveStore>()}, tv::gameScreens());
    for (const auto& [name, factory] : tv::gameScreens().screens) {
      const auto screen = factory(app);
      for (const tv::Control& control : screen->controls()) {
        if (control.caption.empty()) continue;
        const QFont font = tv::desktop::gameFont(control.font);
        const QString family = QFontInfo(font).family();
        QVERIFY2(family.startsWith("IPA"),
                 qPrintable(QString::fromStdString(name + " " + control.name) + ": " + family));
        const QFontMetrics metrics(font);
        for (const char32_t character : QString::fromStdString(control.caption).toUcs4()) {
          if (character == '\r' || character == '\n') continue;
          QVERIFY2(metrics.inFontUcs4(character),
                   qPrintable(QString::fromStdString(name + " " + control.name) +
                              ": no glyph for U+" + QString::number(character, 16)));
        }
      }
    }
  }
};

}  // namespace

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
