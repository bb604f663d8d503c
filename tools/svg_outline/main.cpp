// svg-outline FILE.svg...: turns the <text> lettering of pictures into outline paths, in place.
// Outlined lettering draws the same on every machine and costs no font loading when a picture
// is first drawn. Font family, size, weight and anchor are taken from the text element or the
// groups around it; every other attribute (fill, stroke, opacity, transform) stays as it was.
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <cstdio>
#include <vector>

namespace {

struct TextStyle {
  QString family = "IPAMincho";
  double size = 16;
  QString weight = "normal";
  QString anchor = "start";
};

QString number(double value) {
  return QString::number(value, 'f', 2).remove(QRegularExpression("\\.?0+$"));
}

QString pathData(const QPainterPath& path) {
  QString d;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo()) {
      d += "M" + number(e.x) + " " + number(e.y);
    } else if (e.isLineTo()) {
      d += "L" + number(e.x) + " " + number(e.y);
    } else if (e.isCurveTo()) {
      const QPainterPath::Element c2 = path.elementAt(i + 1);
      const QPainterPath::Element end = path.elementAt(i + 2);
      d += "C" + number(e.x) + " " + number(e.y) + " " + number(c2.x) + " " + number(c2.y) + " " +
           number(end.x) + " " + number(end.y);
      i += 2;
    }
  }
  return d;
}

// The <path> that draws one text element.
QString outline(const QXmlStreamAttributes& attributes, const TextStyle& style,
                const QString& text) {
  QFont font(style.family);
  font.setPixelSize(qRound(style.size));
  font.setBold(style.weight == "bold");
  const double x = attributes.value("x").toDouble();
  const double y = attributes.value("y").toDouble();
  const double width = QFontMetricsF(font).horizontalAdvance(text);
  const double shift = style.anchor == "middle" ? width / 2 : style.anchor == "end" ? width : 0;
  QPainterPath path;
  path.addText(x - shift, y, font, text);
  // A stroke in the fill's own colour only thickens the letters: draw it as part of the fill,
  // which is far cheaper to paint than a stroke along every curve.
  const bool thickened = attributes.hasAttribute("stroke") &&
                         attributes.value("stroke") == attributes.value("fill") &&
                         !attributes.hasAttribute("stroke-opacity");
  if (thickened) {
    QPainterPathStroker stroker;
    stroker.setWidth(attributes.value("stroke-width").isEmpty()
                         ? 1.0
                         : attributes.value("stroke-width").toDouble());
    stroker.setJoinStyle(attributes.value("stroke-linejoin") == QLatin1String("round")
                             ? Qt::RoundJoin
                             : Qt::MiterJoin);
    path = path.united(stroker.createStroke(path)).simplified();
  }
  QString element = "<path d=\"" + pathData(path) + "\"";
  static const QStringList kept = {"id",
                                   "fill",
                                   "stroke",
                                   "stroke-width",
                                   "stroke-linejoin",
                                   "stroke-linecap",
                                   "opacity",
                                   "fill-opacity",
                                   "stroke-opacity",
                                   "transform"};
  static const QStringList strokeOnly = {"stroke", "stroke-width", "stroke-linejoin",
                                         "stroke-linecap"};
  for (const auto& attribute : attributes) {
    if (thickened && strokeOnly.contains(attribute.name().toString())) continue;
    if (kept.contains(attribute.name().toString())) {
      element += " " + attribute.name().toString() + "=\"" + attribute.value().toString() + "\"";
    }
  }
  return element + "/>";
}

TextStyle inherit(TextStyle style, const QXmlStreamAttributes& attributes) {
  if (attributes.hasAttribute("font-family")) {
    style.family = attributes.value("font-family").toString().split(',').first().trimmed();
  }
  if (attributes.hasAttribute("font-size")) style.size = attributes.value("font-size").toDouble();
  if (attributes.hasAttribute("font-weight"))
    style.weight = attributes.value("font-weight").toString();
  if (attributes.hasAttribute("text-anchor"))
    style.anchor = attributes.value("text-anchor").toString();
  return style;
}

bool outlineFile(const QString& name) {
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QString source = QString::fromUtf8(file.readAll());
  file.close();

  std::vector<QString> outlines;
  std::vector<TextStyle> styles{TextStyle{}};
  QXmlStreamReader xml(source);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const TextStyle style = inherit(styles.back(), xml.attributes());
      if (xml.name() == QLatin1String("text")) {
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString text = xml.readElementText();
        outlines.push_back(outline(attributes, style, text));
        continue;
      }
      styles.push_back(style);
    } else if (xml.isEndElement()) {
      styles.pop_back();
    }
  }
  if (xml.hasError()) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(xml.errorString()));
    return false;
  }
  static const QRegularExpression textElement("<text\\b[^>]*>[^<]*</text>");
  size_t next = 0;
  QString result;
  qsizetype from = 0;
  for (auto match = textElement.globalMatch(source); match.hasNext();) {
    const auto m = match.next();
    if (next >= outlines.size()) return false;
    result += source.mid(from, m.capturedStart() - from) + outlines[next++];
    from = m.capturedEnd();
  }
  if (next != outlines.size()) return false;
  result += source.mid(from);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  file.write(result.toUtf8());
  std::printf("%s: %zu text element(s) outlined\n", qPrintable(name), outlines.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    if (!outlineFile(QString::fromLocal8Bit(argv[i]))) {
      std::fprintf(stderr, "%s: not outlined\n", argv[i]);
      status = 1;
    }
  }
  return status;
}
