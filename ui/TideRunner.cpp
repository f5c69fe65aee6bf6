/*
 * Runs the tide program as a QProcess, at most one at a time. Start stops any earlier run, clears
 * the old output, starts the program in a process group of its own and starts the timeout.
 * Whichever comes first of finishing, failing to start or timing out goes through Stop and then
 * Finish, which emits the answer. Stop is the one place a run is torn down.
 */
#include "ui/TideRunner.h"

#include <QProcess>
#include <signal.h>
#include <unistd.h>

#include "core/CompanionPrograms.h"
#include "solunar/TideDay.h"
#include "ui/QtText.h"

namespace corvane::ui {

namespace {

// A killed program is gone at once; the wait only collects it.
constexpr int kReapMs = 1000;

}  // namespace

TideRunner::TideRunner(std::filesystem::path writableFolder, QObject* parent, int timeoutMs)
    : QObject(parent), files_(solunar::TideRunFilesIn(writableFolder)) {
    timeout_.setSingleShot(true);
    timeout_.setInterval(timeoutMs);
    connect(&timeout_, &QTimer::timeout, this, [this] {
        Stop();
        Finish(false);
    });
}

TideRunner::~TideRunner() { Stop(); }

bool TideRunner::IsRunning() const { return process_ != nullptr; }

void TideRunner::Stop() {
    timeout_.stop();
    if (!process_) return;
    // process_ is cleared and the process disconnected first, so the finished signal raised by the
    // kill below cannot answer a second time.
    QProcess* process = process_;
    process_ = nullptr;
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        // The program's whole group, so that nothing it started runs on.
        if (const auto pid = static_cast<pid_t>(process->processId()); pid > 0) ::kill(-pid, SIGKILL);
        process->kill();
        process->waitForFinished(kReapMs);
    }
    // Deleted later, as Stop can run from within this process's own signals.
    process->deleteLater();
}

void TideRunner::Cancel() {
    Stop();
    // Stop leaves the busy pointer; Cancel ends it, as no Finish follows.
    busy_.reset();
}

void TideRunner::Start(const std::string& wxtideExecutable, const solunar::TideQuery& query, const ZoneChoice& zone) {
    Stop();
    date_ = query.Date;
    zone_ = zone;
    const solunar::TideDayClock clock = solunar::TideDaysClockOf(query.Date, 1, ZoneInForce(zone));
    std::error_code ignored;
    std::filesystem::create_directories(files_.textFile.parent_path(), ignored);
    // An old answer left in place could be read as this run's, so the run answers no information
    // without starting.
    if (!solunar::RemoveTideOutput(files_)) {
        Finish(false);
        return;
    }
    QStringList arguments;
    // The program runs with the offset and day count of the clock in force.
    const solunar::TideQuery run{query.LocationDesc, query.Date, clock.RunOffset};
    for (const std::string& argument : solunar::TideProgramArguments(run, files_.textFile, clock.RunDays)) {
        arguments << Q(argument);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kTideLevelsVariable), Q(files_.levelsFile.string()));

    auto* process = new QProcess(this);
    process->setProcessEnvironment(environment);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(process, &QProcess::finished, this, [this] {
        Stop();
        Finish(true);
    });
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors are left to the finished signal or the timeout.
        if (error != QProcess::FailedToStart) return;
        Stop();
        Finish(false);
    });
    process_ = process;
    // An existing busy pointer is kept when one run replaces another.
    if (!busy_) busy_ = std::make_unique<BusyPointer>();
    timeout_.start();
    process->start(Q(TideProgramPath(wxtideExecutable)), arguments);
}

void TideRunner::Finish(bool ran) {
    busy_.reset();
    // Whatever its exit status, the program answers in its file (errors as an
    // "ERROR" line), so the file is read.
    emit answered(ran ? solunar::ReadTideAnswer(files_, date_, ZoneInForce(zone_))
                      : solunar::TideAnswer{solunar::NoTideInformation(), {}});
}

}  // namespace corvane::ui
