#include "ui/BackgroundTides.h"

#include <QMetaObject>

#include "solunar/TideRunner.h"

namespace corvane::ui {

BackgroundTides::BackgroundTides(QObject* parent, std::chrono::milliseconds timeout)
    : QObject(parent), timeout_(timeout) {}

// The worker is stopped and joined here, while the object can still take
// its answer; an answer already posted is dropped with the object.
BackgroundTides::~BackgroundTides() { Cancel(); }

void BackgroundTides::Cancel() {
    ++latestRun_;
    // A stopped run ends its program at once: the join waits no longer than that.
    worker_ = {};
    busy_.reset();
}

void BackgroundTides::Start(const std::string& wxtideExecutable, const solunar::TideQuery& query,
                            const ZoneChoice& zone) {
    Cancel();
    const std::uint64_t run = latestRun_;
    busy_ = std::make_unique<BusyPointer>();
    worker_ = std::jthread([this, run, wxtideExecutable, station = query.LocationDesc, date = query.Date,
                            zone = ZoneInForce(zone), timeout = timeout_](std::stop_token stop) {
        solunar::DayTidesRun tides = solunar::RunDayTides(station, date, zone, wxtideExecutable, {timeout, stop});
        if (stop.stop_requested()) return;
        QMetaObject::invokeMethod(
            this, [this, run, answer = std::move(tides.answer)] { Answer(run, answer); }, Qt::QueuedConnection);
    });
}

void BackgroundTides::Answer(std::uint64_t run, const solunar::TideAnswer& answer) {
    if (run != latestRun_) return;
    busy_.reset();
    emit answered(answer);
}

}  // namespace corvane::ui
