#pragma once

#include <QAccessibleWidget>
#include <QRect>
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace corvane::ui {

// One thing a widget draws that a screen reader should read on its own: a
// phase of the strip, a high or low water, a bar of a chart.
struct DrawnPart {
    QString name;
    QString description;
    QRect rect;  // in the widget's coordinates
};
using DrawnParts = std::function<std::vector<DrawnPart>(const QWidget& widget)>;

// A drawn widget read as a list of its parts, which are worked out afresh
// whenever they are asked for, so they always match what is on screen.
class DrawnPartsAccessible final : public QAccessibleWidget {
public:
    DrawnPartsAccessible(QWidget* widget, QAccessible::Role role, QAccessible::Role partRole, DrawnParts parts);
    ~DrawnPartsAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    std::vector<DrawnPart> Parts() const { return parts_(*widget()); }
    QAccessible::Role PartRole() const { return partRole_; }

private:
    QAccessible::Role partRole_;
    DrawnParts parts_;
    // The parts' interfaces by index, registered with the accessibility
    // cache, which the list removes again with itself.
    mutable std::map<int, QAccessible::Id> partIds_;
};

}  // namespace corvane::ui
