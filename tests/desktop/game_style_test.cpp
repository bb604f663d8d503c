// The game's style keeps its panels, option rings, lists and captions as pictures: every control
// looks the same whether its pictures were just drawn or taken from the caches, whatever was
// drawn before it.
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

#include "desktop/editable_list.h"
#include "desktop/frame_box.h"
#include "desktop/game_style.h"
#include "desktop/option_button.h"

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
  const auto list = [](bool enabled) {
    return [enabled] {
      auto made = std::make_unique<tv::desktop::EditableList>(nullptr, [](const QString&) {});
      made->resize(72, 22);
      made->setEnabled(enabled);
      made->setText("12");
      return std::unique_ptr<QWidget>(std::move(made));
    };
  };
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
      {"list", list(true)},
      {"list, disabled", list(false)},
      {"text box, disabled",
       [=] {
         return made<QLineEdit>({116, 22}, false, box);
       }},
  };
}

// The sample drawn in `style`, or in the application's.
QImage look(const Sample& sample, QStyle* style = nullptr) {
  const std::unique_ptr<QWidget> widget = sample.make();
  if (style) widget->setStyle(style);
  return widget->grab().toImage();
}

class GameStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { tv::desktop::installGameStyle(); }

  void cachedPicturesLookAsDrawnOnes() {
    const std::vector<Sample> all = samples();
    std::vector<QImage> drawn;
    for (const Sample& sample : all) {
      // A style of its own, with nothing kept yet.
      tv::desktop::GameStyle fresh;
      QPixmapCache::clear();
      drawn.push_back(look(sample, &fresh));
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

  // The game's frames and options keep their captions to themselves: they look as the toolkit's
  // group boxes and radio buttons with the same texts, an "&" included.
  void framesAndOptionsLookAsTheToolkitDrawsThem() {
    for (const QString caption : {QString("性別"), QString("剣&盾")}) {
      const QString toolkitText = QString(caption).replace("&", "&&");
      QGroupBox group;
      group.setTitle(toolkitText);
      tv::desktop::FrameBox frame(nullptr);
      frame.setCaption(caption);
      for (QWidget* w : {static_cast<QWidget*>(&group), static_cast<QWidget*>(&frame)}) {
        w->resize(118, 70);
      }
      QCOMPARE(frame.grab().toImage(), group.grab().toImage());
      for (const bool checked : {false, true}) {
        QRadioButton radio(toolkitText);
        radio.setChecked(checked);
        tv::desktop::OptionButton option(nullptr);
        option.setCaption(caption);
        option.setChecked(checked);
        radio.resize(80, 24);
        option.resize(80, 24);
        QCOMPARE(option.grab().toImage(), radio.grab().toImage());
      }
    }
  }
};

}  // namespace

QTEST_MAIN(GameStyleTest)
#include "game_style_test.moc"
