#pragma once

#include <QStatusBar>
#include <QString>
#include <vector>

class QLabel;

namespace corvane::ui {

class HoverClickFilter;

// A status bar of numbered panels (1, 2, ...), each with an optional key
// that a click reports, and a tooltip.
class KeyedStatusBar final : public QStatusBar {
    Q_OBJECT
public:
    explicit KeyedStatusBar(QWidget* parent = nullptr);

    // Appends the next panel; the first one added stretches.
    void AddPanel(const QString& key, const QString& tooltip);
    void SetPanelText(int panel, const QString& text);
    QString PanelText(int panel) const;
    void SetPanelVisible(int panel, bool visible);
    bool IsPanelVisible(int panel) const;
    QLabel* Panel(int panel) const;

signals:
    void panelClicked(const QString& key);

private:
    struct Entry {
        QString key;
        QLabel* label;
    };
    std::vector<Entry> panels_;
    HoverClickFilter* clicks_;
};

}  // namespace corvane::ui
