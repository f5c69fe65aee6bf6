#include "ui/WindowStyle.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStyleOption>
#include <algorithm>

namespace corvane::ui {

namespace {

// The toolkit's picture is 16 by 10 units: two chevrons of 1.6-unit strokes.
const QSize kPicture(16, 10);
constexpr double kUnitsWide = 16.0;
constexpr double kUnitsHigh = 10.0;
constexpr double kStroke = 1.6;
// Below the picture's own size the toolkit shrinks it smoothly, which keeps
// its strokes dark; a thinner drawn stroke would look faded.
constexpr double kThinnestStroke = 1.5;
constexpr double kChevronGap = 6.9;
const QColor kInk(0x35, 0x35, 0x35);

class OverflowIconEngine final : public QIconEngine {
public:
    explicit OverflowIconEngine(bool pointsLeft) : pointsLeft_(pointsLeft) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The picture's proportions within the size asked for, in whole
        // pixels as the toolkit scales its own picture.
        return kPicture.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(actualSize(size, mode, state));
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QSizeF drawn = QSizeF(kUnitsWide, kUnitsHigh).scaled(QSizeF(rect.size()), Qt::KeepAspectRatio);
        const double unit = drawn.width() / kUnitsWide;
        const QPointF origin = QRectF(rect).center() - QPointF(drawn.width() / 2, drawn.height() / 2);
        // In units across the picture, mirrored for right-to-left layouts.
        const auto at = [&](double x, double y) {
            return origin + QPointF(pointsLeft_ ? kUnitsWide - x : x, y) * unit;
        };
        QPainterPath chevrons;
        for (const double left : {3.6, 3.6 + kChevronGap}) {
            chevrons.moveTo(at(left, 0.3));
            chevrons.lineTo(at(left + 3.5, kUnitsHigh / 2));
            chevrons.lineTo(at(left, kUnitsHigh - 0.3));
        }
        const QColor ink =
            mode == QIcon::Disabled ? QGuiApplication::palette().color(QPalette::Disabled, QPalette::ButtonText) : kInk;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const double stroke = std::max(kStroke * unit, kThinnestStroke);
        painter->strokePath(chevrons, QPen(ink, stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        painter->restore();
    }

    QIconEngine* clone() const override { return new OverflowIconEngine(pointsLeft_); }
    QString key() const override { return QStringLiteral("OverflowIconEngine"); }

private:
    bool pointsLeft_;
};

}  // namespace

QIcon OverflowIcon(Qt::LayoutDirection direction) {
    return QIcon(new OverflowIconEngine(direction == Qt::RightToLeft));
}

QIcon WindowStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton) {
        return OverflowIcon(option != nullptr ? option->direction : QGuiApplication::layoutDirection());
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

}  // namespace corvane::ui
