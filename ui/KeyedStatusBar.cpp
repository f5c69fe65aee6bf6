#include "ui/KeyedStatusBar.h"

#include <QLabel>
#include <QPainter>

#include "ui/HoverClickFilter.h"

namespace corvane::ui {

namespace {

// A panel that cuts a long text short with an ellipsis instead of widening
// the window it is in.
class ElidingLabel final : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override { return {0, QLabel::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        const QRect area = contentsRect();
        painter.drawText(area, static_cast<int>(alignment()),
                         fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    }
};

}  // namespace

KeyedStatusBar::KeyedStatusBar(QWidget* parent) : QStatusBar(parent), clicks_(new HoverClickFilter(this)) {
    setSizeGripEnabled(false);
    connect(clicks_, &HoverClickFilter::clicked, this, [this](QWidget* widget) {
        for (const Entry& entry : panels_) {
            if (entry.label == widget) emit panelClicked(entry.key);
        }
    });
}

void KeyedStatusBar::AddPanel(const QString& key, const QString& tooltip) {
    auto* label = panels_.empty() ? new ElidingLabel(this) : new QLabel(this);
    label->setToolTip(tooltip);
    label->setObjectName(key.isEmpty() ? QStringLiteral("StatusPanel1") : QStringLiteral("StatusPanel") + key);
    label->setContentsMargins(6, 0, 6, 0);
    if (panels_.empty()) {
        // A long hint is cut at the window's edge rather than widening the window.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        addWidget(label, 1);
    } else {
        label->setCursor(Qt::PointingHandCursor);
        label->setAlignment(Qt::AlignCenter);
        // A command as well as a display: named by what a click does.
        label->setAccessibleDescription(tooltip);
        addPermanentWidget(label);
    }
    if (panels_.empty()) {
        clicks_->Watch(label);
    } else {
        clicks_->WatchWithKeys(label);
    }
    panels_.push_back({key, label});
}

QLabel* KeyedStatusBar::Panel(int panel) const { return panels_.at(static_cast<std::size_t>(panel - 1)).label; }

void KeyedStatusBar::SetPanelText(int panel, const QString& text) { Panel(panel)->setText(text); }

QString KeyedStatusBar::PanelText(int panel) const { return Panel(panel)->text(); }

void KeyedStatusBar::SetPanelVisible(int panel, bool visible) { Panel(panel)->setVisible(visible); }

bool KeyedStatusBar::IsPanelVisible(int panel) const { return !Panel(panel)->isHidden(); }

}  // namespace corvane::ui
