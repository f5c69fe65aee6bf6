/*
 * Builds the large bold readout labels and pads hours and minutes to two digits for them.
 */
#include "ui/Readout.h"

#include <QLabel>

namespace corvane::ui {

QLabel* Readout(const QString& name, double fontScale, const QString& widestText, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("00"), parent);
    label->setObjectName(name);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * fontScale);
    font.setBold(true);
    label->setFont(font);
    // Measured in the enlarged bold font just set, so the panel never narrows below widestText.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(widestText));
    return label;
}

QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace corvane::ui
