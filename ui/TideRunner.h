#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "solunar/TideRun.h"
#include "ui/BusyPointer.h"

class QProcess;

namespace corvane::ui {

// Runs the tide program for one query without blocking the window: its
// earlier answer is removed before the start, the answer is read only once
// the program has finished, and a program still running after the timeout
// is ended and answers kNoInformation. The busy pointer shows meanwhile.
class TideRunner final : public QObject {
    Q_OBJECT
public:
    TideRunner(std::filesystem::path writableFolder, QObject* parent = nullptr,
               int timeoutMs = solunar::kTideTimeoutMs);
    ~TideRunner() override;

    // The tides of the query's station and date from midnight to midnight on
    // the clocks of `zone` (the query's own zone serves only as its key). A
    // run still going is ended first: only the latest query answers.
    void Start(const std::string& wxtideExecutable, const solunar::TideQuery& query, const ZoneChoice& zone);
    bool IsRunning() const;
    // Ends a run still going without an answer.
    void Cancel();

signals:
    void answered(const solunar::TideAnswer& answer);

private:
    void Finish(bool ran);
    void Stop();

    solunar::TideRunFiles files_;
    LocalDate date_;
    ZoneChoice zone_;
    QPointer<QProcess> process_;
    QTimer timeout_;
    std::unique_ptr<BusyPointer> busy_;
};

}  // namespace corvane::ui
