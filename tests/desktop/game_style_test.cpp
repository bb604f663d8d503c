// The game's style keeps its panels and option rings as pictures: every control looks the same
// whether its picture was just drawn or taken from the cache, whatever was drawn before it.
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/game_style.h"

namespace {

struct Sample {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
};

template <class Widget>
std::unique_ptr<QWidget> made(QSize size, bool enabled, const std::function<void(Widget&)>& set) {
  auto widget = std::make_unique<Widget>();
  widget->resize(size);
  widget->setEnabled(enabled);
  set(*widget);
  return widget;
}

// Controls that differ in one thing at a time: state, size or kind.
std::vector<Sample> samples() {
  const auto option = [](bool checked) {
    return [checked](QRadioButton& o) {
      o.setText("男");
      o.setChecked(checked);
    };
  };
  const auto button = [](bool isDefault) {
    return [isDefault](QPushButton& b) {
      b.setText("決定");
      b.setDefault(isDefault);
    };
  };
  const auto frame = [](QGroupBox& f) { f.setTitle("性別"); };
  const auto box = [](QLineEdit& b) { b.setText("アレン"); };
  return {
      {"option off",
       [=] {
         return made<QRadioButton>({80, 24}, true, option(false));
       }},
      {"option on",
       [=] {
         return made<QRadioButton>({80, 24}, true, option(true));
       }},
      {"option off, disabled",
       [=] {
         return made<QRadioButton>({80, 24}, false, option(false));
       }},
      {"option on, disabled",
       [=] {
         return made<QRadioButton>({80, 24}, false, option(true));
       }},
      {"button",
       [=] {
         return made<QPushButton>({112, 30}, true, button(false));
       }},
      {"button, default",
       [=] {
         return made<QPushButton>({112, 30}, true, button(true));
       }},
      {"button, disabled",
       [=] {
         return made<QPushButton>({112, 30}, false, button(false));
       }},
      {"button, larger",
       [=] {
         return made<QPushButton>({140, 36}, true, button(false));
       }},
      {"frame",
       [=] {
         return made<QGroupBox>({118, 70}, true, frame);
       }},
      {"frame, wider",
       [=] {
         return made<QGroupBox>({214, 42}, true, frame);
       }},
      {"text box",
       [=] {
         return made<QLineEdit>({116, 22}, true, box);
       }},
      {"text box, disabled",
       [=] {
         return made<QLineEdit>({116, 22}, false, box);
       }},
  };
}

QImage look(const Sample& sample) {
  return sample.make()->grab().toImage();
}

class GameStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { tv::desktop::installGameStyle(); }

  void cachedPicturesLookAsDrawnOnes() {
    const std::vector<Sample> all = samples();
    std::vector<QImage> drawn;
    for (const Sample& sample : all) {
      QPixmapCache::clear();
      drawn.push_back(look(sample));
    }
    // Every state looks its own: no two samples are drawn alike.
    for (size_t i = 0; i < all.size(); ++i) {
      for (size_t j = i + 1; j < all.size(); ++j) {
        QVERIFY2(drawn[i] != drawn[j], all[i].name);
      }
    }
    // With the cache filled by every other sample, in both orders.
    for (int round = 0; round < 2; ++round) {
      for (size_t k = 0; k < all.size(); ++k) {
        const size_t i = round == 0 ? k : all.size() - 1 - k;
        QVERIFY2(look(all[i]) == drawn[i], all[i].name);
      }
    }
  }
};

}  // namespace

QTEST_MAIN(GameStyleTest)
#include "game_style_test.moc"
