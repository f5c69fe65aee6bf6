#pragma once

#include <QObject>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "solunar/TideRun.h"
#include "solunar/TideQuery.h"
#include "ui/BusyPointer.h"

namespace corvane::ui {

// A day's tides (solunar::RunDayTides) run on a thread of their own, so that
// the window keeps working meanwhile; the busy pointer shows until the
// answer. Only the latest query answers: a newer start, a cancel or the
// object's end stops a run still going at once, and its answer is dropped.
class BackgroundTides final : public QObject {
    Q_OBJECT
public:
    explicit BackgroundTides(QObject* parent = nullptr,
                             std::chrono::milliseconds timeout = std::chrono::milliseconds(solunar::kTideTimeoutMs));
    ~BackgroundTides() override;

    // The tides of the query's station and date from midnight to midnight on
    // the clocks of `zone` (the query's own zone serves only as its key).
    void Start(const std::string& wxtideExecutable, const solunar::TideQuery& query, const ZoneChoice& zone);
    bool IsRunning() const { return busy_ != nullptr; }
    // Ends a run still going without an answer.
    void Cancel();

signals:
    void answered(const solunar::TideAnswer& answer);

private:
    void Answer(std::uint64_t run, const solunar::TideAnswer& answer);

    std::chrono::milliseconds timeout_;
    std::uint64_t latestRun_ = 0;  // the run whose answer is awaited
    std::jthread worker_;
    std::unique_ptr<BusyPointer> busy_;  // while a run is awaited
};

}  // namespace corvane::ui
