/*
 * Builds tool buttons with a picture over their caption, and draws their icons with QPainter at
 * run time. DrawnIcon gives each picture a transparent square pixmap scaled by the application's
 * device pixel ratio, so the four icon functions draw in logical pixels and stay sharp on dense
 * screens.
 */
#include "ui/PictureButtons.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <functional>

#include "report/MoonPainter.h"

namespace corvane::ui {

namespace {

// Icons are drawn and shown at 28 logical pixels square; PictureButton sets the same icon size.
constexpr int kIconSide = 28;

QIcon DrawnIcon(const std::function<void(QPainter&, const QRectF&)>& draw) {
    const qreal ratio = qApp->devicePixelRatio();
    // At ratio 2 the pixmap has 56 by 56 device pixels, while painting still uses 28 by 28
    // coordinates.
    QPixmap pixmap(QSize(kIconSide, kIconSide) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // A one-pixel margin keeps strokes on the edge inside the pixmap, leaving 26 by 26 to draw in.
    draw(painter, QRectF(1, 1, kIconSide - 2, kIconSide - 2));
    return QIcon(pixmap);
}

}  // namespace

// The parent takes ownership through Qt's object tree.
QToolButton* PictureButton(const QString& name, const QString& text, const QIcon& icon, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setIcon(icon);
    button->setIconSize(QSize(kIconSide, kIconSide));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(false);
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    return button;
}

QIcon ClockIcon() {
    // The hands start at the centre: one up 0.32 of the height, one right 0.24 of the width, about
    // 8 and 6 px in a 26 px square.
    return DrawnIcon([](QPainter& p, const QRectF& r) {
        p.setPen(QPen(QColor(0x30, 0x40, 0x60), 2));
        p.setBrush(QColor(0xfd, 0xfa, 0xf0));
        p.drawEllipse(r.adjusted(1, 1, -1, -1));
        const QPointF c = r.center();
        p.drawLine(c, c + QPointF(0, -r.height() * 0.32));
        p.drawLine(c, c + QPointF(r.width() * 0.24, 0));
    });
}

QIcon EffectIcon() {
    return DrawnIcon([](QPainter& p, const QRectF& r) {
        p.setPen(QPen(QColor(0x40, 0x70, 0xb0), 2));
        const double y = r.bottom() - 3;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        p.setPen(QPen(QColor(0xd0, 0x80, 0x20), 4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(r.left() + r.width() * 0.2, y - 4), QPointF(r.left() + r.width() * 0.55, y - 4));
        report::PaintMoonIllumination(p, QRectF(r.left() + r.width() * 0.3, r.top(), r.width() * 0.55, r.width() * 0.55), 10, "N");
    });
}

QIcon ReportIcon() {
    return DrawnIcon([](QPainter& p, const QRectF& r) {
        // The page is 64% wide with 18% left free on each side; its four lines fall at i/5.5 of
        // the height, about 4.7, 9.5, 14.2 and 18.9 px down in a 26 px page.
        const QRectF page(r.left() + r.width() * 0.18, r.top(), r.width() * 0.64, r.height());
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1.5));
        p.setBrush(Qt::white);
        p.drawRect(page);
        for (int i = 1; i <= 4; ++i) {
            const double y = page.top() + page.height() * i / 5.5;
            p.drawLine(QPointF(page.left() + 3, y), QPointF(page.right() - 3, y));
        }
    });
}

QIcon NextIcon() {
    return DrawnIcon([](QPainter& p, const QRectF& r) {
        p.setPen(QPen(QColor(0x30, 0x50, 0x80), 1.5));
        p.setBrush(QColor(0x9c, 0xc3, 0xe6));
        const QPointF c = r.center();
        // A right-pointing triangle: at 26 px, w is 8.32, giving corners up-left, right-centre and
        // down-left of the centre.
        const double w = r.width() * 0.32;
        p.drawPolygon(QPolygonF({c + QPointF(-w, -w), c + QPointF(w, 0), c + QPointF(-w, w)}));
    });
}

}  // namespace corvane::ui
