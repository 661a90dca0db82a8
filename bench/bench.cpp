// The benchmarks: each figure of ours is measured in the same run as its floor, turn
// about (one of ours, one of the floor, the next time the other way round), so that
// whatever else the machine does falls on both; the run ends with one table: what,
// ours, floor, ratio, goal.
//
//   colreg_bench [--bank=FILE] [--scale-questions=N] [--no-scale] [--log=FILE]
//                [--benchmark_filter=...]
//   colreg_bench [--bank=FILE] [--scale-questions=N] --write-scale-bank=FILE
//
// Start-up: the trainer (bench_trainer_idle) against a bare Qt Widgets program showing
// one empty window (bench_floor_window), from the moment the process is started to the
// moment its window is shown and the event loop idle; peak RSS of each. Also against the
// same window showing a text box (bench_floor_window --text), which loads the fonts.
// Offscreen, and on the X server of DISPLAY when there is one (bench/run starts one with
// xvfb-run).
// Start, cleanup and browsing: the program's handlers on a copy of the shipped bank
// against raw SQLite prepared statements doing the same reads and writes. Scale: the
// trainer's start-up on a generated bank of 20,000 questions with 50 KB pictures against
// its start-up on the shipped bank. The record of answers: one confirmation with its
// record row against the same confirmation on the bank without the record's columns;
// the start-up, and the test screen shown with its progress, on a bank holding a record
// of 10,000 answers against the same with an empty record.
#include "Floor.h"
#include "ScaleBank.h"

#include "app/Alege.h"
#include "app/Edition.h"
#include "app/Main.h"
#include "app/Trainer.h"
#include "data/Connection.h"
#include "data/ConnectionString.h"
#include "data/Table.h"
#include "learning/Inv_Colreg.h"
#include "selftest/ProgressPanel.h"
#include "selftest/TestColreg_Proc.h"
#include "support/Recorder.h"
#include "ui/Handler.h"
#include "ui/Screens.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The environment of this process, which runChild copies for each child with the platform setting
// replaced.
extern char **environ;

namespace {

struct Options
{
    // The defaults hold unless main finds an option that replaces them. main sets these before any
    // benchmark is registered; the picture size has no option of its own.
    std::string bank = COLREG_SHIPPED_BANK;
    int scaleQuestions = 20000;
    int scalePictureBytes = 50 * 1024;
    bool scale = true;
    std::string log = "bench.log";
};
Options options;

// A program folder holding a copy of a bank under the Romanian program's file name.
class BankFolder
{
public:
    // The temporary directory exists before the constructor's body runs, and is removed with the
    // object, so a BankFolder must outlive everything that uses its path. The path ends with a
    // slash, as the trainer expects of a program folder.
    explicit BankFolder(const std::string &bank)
    {
        if (!QFile::copy(QString::fromStdString(bank), path() + QStringLiteral("Tarvela.mdb")))
            throw std::runtime_error("cannot copy " + bank);
    }
    BankFolder() = default; // empty: the caller writes the bank
    QString path() const { return m_dir.path() + u'/'; }
    std::string bank() const { return (path() + QStringLiteral("Tarvela.mdb")).toStdString(); }

private:
    QTemporaryDir m_dir;
};

// ---- Start-up: a child process, timed to its "idle" line ------------------------------

struct ChildRun
{
    double seconds = 0;
    double rssMB = 0;
    // Empty on success. When it is set, both figures are 0 and must not enter an average.
    std::string error;
};

// Reads the same clock as the child's idle report. CLOCK_MONOTONIC is common to the processes of
// the machine, so a time taken here can be subtracted from one taken in the child.
long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

struct Child
{
    std::string program;
    QString argument; // a bank folder, or an option; none when empty
};

// Starts one child on the given Qt platform, collects its standard output until it ends, and works
// out the start-up time and peak memory from its idle line. A failure at any stage comes back as
// text in the result instead of an exception.
ChildRun runChild(const Child &child, const std::string &platform)
{
    // An inherited QT_QPA_PLATFORM is left out before the wanted one is added, so the child never
    // sees two values for it.
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e)
        if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.emplace_back(*e);
    env.push_back("QT_QPA_PLATFORM=" + platform);
    std::vector<char *> envp, argv;
    // The pointers are taken once env is full: adding another string could move the earlier ones
    // and leave the pointers dangling. Both pointer arrays end with a null, as posix_spawn
    // requires.
    for (auto &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string name = child.program, argument = child.argument.toStdString();
    argv.push_back(name.data());
    if (!argument.empty())
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0)
        return {0, 0, "pipe failed"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the write end of the pipe, and it gives up the read end.
    // Its error output is discarded, so toolkit messages do not mix with the benchmark's own.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // Taken just before the spawn, so that creating the process and loading its libraries count as
    // start-up time.
    const long long started = monotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, name.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go: while it is open, the read loop below would
    // never see the end of the output.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {0, 0, "cannot start " + name};
    }
    std::string text;
    char buffer[256];
    // Reading comes before waiting. A child that filled the pipe would block on its write, and
    // waiting for it first would then never end.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long idle = 0;
    long rssKb = 0;
    const auto at = text.find("idle ");
    // The run counts only if the child exited normally with 0 and printed both numbers. Other
    // output ahead of the idle line is allowed, since the line is searched for.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos ||
        std::sscanf(text.c_str() + at, "idle %lld %ld", &idle, &rssKb) != 2)
        return {0, 0, name + " did not reach an idle window (status " + std::to_string(status) + ")"};
    // With a start at 1,000,000,000 ns and idle at 1,250,000,000 ns the result is 0.25 s; 51200 kB
    // become 50 MB.
    return {double(idle - started) / 1e9, double(rssKb) / 1024.0, {}};
}

// One iteration: ours and the floor started once each, in turn.
void startupPair(benchmark::State &state, const Child &ours, const Child &floor, const std::string &platform)
{
    double oursTime = 0, floorTime = 0, oursRss = 0, floorRss = 0;
    long n = 0;
    for (auto _ : state) {
        ChildRun a, b;
        // Even rounds start ours first, odd rounds the floor, so neither always profits from what
        // the other has just left in the caches.
        if (n % 2) {
            b = runChild(floor, platform);
            a = runChild(ours, platform);
        } else {
            a = runChild(ours, platform);
            b = runChild(floor, platform);
        }
        // A failure of either child ends the benchmark, because half a pair cannot be compared.
        // The joined text names the child that failed.
        if (!a.error.empty() || !b.error.empty()) {
            state.SkipWithError((a.error + b.error).c_str());
            break;
        }
        // The benchmark's own time is ours alone. The floor's time and both memory figures travel
        // as counters, averaged over the finished pairs, and printTable reads them from there.
        state.SetIterationTime(a.seconds);
        oursTime += a.seconds;
        floorTime += b.seconds;
        oursRss += a.rssMB;
        floorRss += b.rssMB;
        ++n;
    }
    if (n) {
        state.counters["ours_s"] = oursTime / n;
        state.counters["floor_s"] = floorTime / n;
        state.counters["ours_rss_MB"] = oursRss / n;
        state.counters["floor_rss_MB"] = floorRss / n;
    }
}

// main fills the first folder before it describes the children; scaleBank fills the second on
// demand. Both are kept here because several benchmark runs share them.
std::unique_ptr<BankFolder> shippedFolder, scaleFolder;

// Generates the large bank at the first call and hands out the same folder afterwards. A run that
// filters the scale benchmark out thus never pays for writing it.
const BankFolder &scaleBank()
{
    if (!scaleFolder) {
        scaleFolder = std::make_unique<BankFolder>();
        writeScaleBank(scaleFolder->bank(), options.bank, options.scaleQuestions, options.scalePictureBytes);
    }
    return *scaleFolder;
}

// ---- In this process: contenders taking turns -----------------------------------------

// What one contender does in an iteration: prepare (not timed), then the timed work.
struct Contender
{
    std::string name; // its counter: <name>_s
    std::function<void()> prepare;
    std::function<void()> work;
    std::function<std::string()> check; // after the work, not timed: empty when all went well
};

// Runs the contenders once each per iteration and averages the timed part of each. The first
// contender supplies the time that the benchmark itself reports, so ours is listed first. prepare
// and check may be left empty, but work may not.
void turns(benchmark::State &state, std::vector<Contender> contenders)
{
    std::vector<double> sums(contenders.size());
    long n = 0;
    for (auto _ : state) {
        double first = 0;
        for (std::size_t k = 0; k < contenders.size(); ++k) {
            // The starting place moves on by one each iteration: with three contenders the order
            // is 0 1 2, then 1 2 0, then 2 0 1.
            Contender &c = contenders[(k + std::size_t(n)) % contenders.size()];
            if (c.prepare)
                c.prepare();
            const auto start = std::chrono::steady_clock::now();
            c.work();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (c.check) {
                // A run that went wrong would give a meaningless time, so the first error stops
                // the benchmark before any counters are set.
                if (const std::string error = c.check(); !error.empty()) {
                    state.SkipWithError((c.name + ": " + error).c_str());
                    return;
                }
            }
            sums[(k + std::size_t(n)) % contenders.size()] += seconds;
            // Recognised by address, as its place in the round changes with n.
            if (&c == &contenders[0])
                first = seconds;
        }
        state.SetIterationTime(first);
        ++n;
    }
    // The names built here, such as ours_s, table_s and floor_s, are the ones printTable looks up;
    // renaming a contender means changing the lookup too.
    for (std::size_t k = 0; k < contenders.size(); ++k)
        state.counters[contenders[k].name + "_s"] = n ? sums[k] / n : 0;
}

class Program
{
public:
    explicit Program(const std::string &bank) : m_folder(bank)
    {
        // Made in the body and not in the initialiser list: m_folder is declared after trainer, so
        // the bank is in place only once all members are built, and the welcome screen opens it at
        // once.
        trainer = std::make_unique<Trainer>(edition_ro, m_folder.path());
        screens::show(trainer->frmMain);
    }
    // Takes the user's route: OK on the welcome screen brings up the menu, then the action is
    // found by its object name and triggered. item must name an action of the Romanian menu, since
    // the lookup's result is used directly.
    void menu(const char *item)
    {
        trainer->frmMain->bitbtnOK->click();
        trainer->frmAlege->findChild<QAction *>(QLatin1String(item))->trigger();
    }
    void showTest() { menu("estarecapreciereprocentual1"); }
    void showBrowser() { menu("Invatare1"); }
    TfrmColreg_Proc *test() const { return trainer->frmColreg_Proc; }
    Table &sheet() const { return trainer->frmMain->tblTest; }
    // The first error box since the last call, if one opened.
    std::string error()
    {
        // Only the first error is kept, as later ones may merely follow from it. Clearing the
        // recorder lets the next call see new messages only, and lets a prepare step drop whatever
        // its own clicks produced.
        std::string text;
        for (const auto &m : recorder.messages)
            if (m.kind == messages::Kind::Error && text.empty())
                text = m.text.toStdString();
        recorder.clear();
        return text;
    }

    // One for every program in the process: the messages have one sink.
    static inline Recorder recorder;
    std::unique_ptr<Trainer> trainer;

private:
    BankFolder m_folder;
};

std::vector<int> draw(TestState &testState, QRandomGenerator &random)
{
    test_rules::drawNumbers(testState, edition_ro.drawRange, random);
    // The drawn numbers are read from index 1 up to and including questionsPerTest; element 0 is
    // passed over.
    return {testState.numere.begin() + 1, testState.numere.begin() + 1 + test_rules::questionsPerTest};
}

// Start's copy (TfrmColreg_Proc::copyOneQuestion) done on the two tables alone, without
// the screens bound to them: what the data layer costs.
class Tables
{
public:
    explicit Tables(const std::string &bank) : m_folder(bank)
    {
        connection.setConnectionString(connection_string::build(m_folder.path(), edition_ro.connectionTail));
        questions.open();
        sheet.open();
    }
    void copy(const std::vector<int> &numbers)
    {
        // Each row repeats the whole cycle of moving, appending, locating, filling and posting.
        // The ten copied fields go to columns 1 to 10 and the question mark to column 11; column 0
        // is not set here.
        for (int number : numbers) {
            sheet.last();
            sheet.append();
            questions.locate(QStringLiteral("Nr_Intreb"), number);
            sheet.setValue(QStringLiteral("Nr_Intreb"), QString::number(number));
            for (int p = 0; p < copied.size(); ++p)
                sheet.setValue(1 + p, questions.value(copied[p]));
            sheet.setValue(11, QStringLiteral("?"));
            sheet.post();
            sheet.first();
        }
    }
    void cleanup()
    {
        // The count is fixed before the loop because it falls with every removal. Were it read
        // again at each pass, 60 rows would stop at pass 31 with 30 still there.
        const int rows = sheet.recordCount();
        sheet.first();
        for (int pass = 1; pass <= rows; ++pass) {
            sheet.next();
            sheet.remove();
        }
    }

private:
    BankFolder m_folder;

public:
    Connection connection{QStringLiteral("tables")};
    Table questions{connection, QStringLiteral("Intrebari")};
    Table sheet{connection, QStringLiteral("ManInt")};
    const QStringList copied = {QStringLiteral("Nr_Intreb"), QStringLiteral("Intrebare"), QStringLiteral("Sol1"),
                                QStringLiteral("Sol2"),      QStringLiteral("Sol3"),      QStringLiteral("Poza"),
                                QStringLiteral("R1"),        QStringLiteral("R2"),        QStringLiteral("R3"),
                                QStringLiteral("Rb")};
};

// Gives the empty string that turns takes for success, or a message with both counts.
std::string rows(int count, int expected)
{
    return count == expected ? std::string() : "the sheet holds " + std::to_string(count) + " rows, not " +
                                                   std::to_string(expected);
}

// Start: the test screen's button, Start's copy on the tables alone, and the floor.
void start(benchmark::State &state)
{
    // Each contender works on its own copy of the bank, so the rows one writes never show up in
    // another's sheet.
    Program program(options.bank);
    Tables tables(options.bank);
    BankFolder rawFolder(options.bank);
    RawBank raw(rawFolder.bank());
    TestState testState;
    // The fixed seed repeats the same series of draws in each repetition. The table and the floor
    // take turns drawing from it, while the trainer draws for itself inside the timed click.
    QRandomGenerator random(1);
    turns(state, {
        {"ours",
         [&] {
             // This prepare step runs the outstanding events and empties the recorder at its end,
             // so that neither is charged to the click that follows.
             program.showTest();
             program.test()->Inapoi->click(); // the last test's rows go, not timed
             program.showTest();
             QCoreApplication::processEvents();
             program.error();
         },
         [&] { program.test()->btnStart->click(); },
         [&] { const std::string e = program.error(); return e.empty() ? rows(program.sheet().recordCount(), 30) : e; }},
        {"table", [&] { tables.cleanup(); }, [&] { tables.copy(draw(testState, random)); },
         [&] { return rows(tables.sheet.recordCount(), 30); }},
        {"floor", [&] { raw.exec("DELETE FROM ManInt"); }, [&] { raw.copyToSheet(draw(testState, random)); }, {}},
    });
}

// The cleanup of 60 rows (two tests' worth), by the same three.
void cleanup(benchmark::State &state)
{
    Program program(options.bank);
    Tables tables(options.bank);
    BankFolder rawFolder(options.bank);
    RawBank raw(rawFolder.bank());
    TestState testState;
    QRandomGenerator random(1);
    // Filled by the floor's prepare step and used by its timed work. The ids are read afresh each
    // time because the rows of the round before are gone.
    std::vector<std::int64_t> ids;
    turns(state, {
        {"ours",
         [&] {
             // One click and one direct call of the handler fill the sheet twice. The direct call
             // is wrapped in handler::run, as the welcome screen wraps its opening of the
             // database.
             program.showTest();
             program.test()->btnStart->click();
             handler::run([&] { program.test()->btnStartClick(); });
             QCoreApplication::processEvents();
             program.error();
         },
         [&] { program.test()->Inapoi->click(); },
         [&] { const std::string e = program.error(); return e.empty() ? rows(program.sheet().recordCount(), 0) : e; }},
        {"table",
         [&] {
             tables.copy(draw(testState, random));
             tables.copy(draw(testState, random));
         },
         [&] { tables.cleanup(); }, [&] { return rows(tables.sheet.recordCount(), 0); }},
        {"floor",
         [&] {
             // Listing the ids belongs to the preparation, which leaves the floor's timed part
             // with nothing but the deletes.
             raw.copyToSheet(draw(testState, random));
             raw.copyToSheet(draw(testState, random));
             ids = raw.sheetIds();
         },
         [&] { raw.deleteSheetRows(ids); }, {}},
    });
}

// Next to the end, prior back to the start, again.
class Sweep
{
public:
    // Starts at position 0 and needs at least two rows, as there must be somewhere to move to.
    // With three rows the positions returned are 1, 2, 1, 0, 1 and so on.
    explicit Sweep(std::size_t rows) : m_rows(rows) {}
    // The position to move to next.
    std::size_t step()
    {
        // The direction turns before the move, so an end position is returned once and never
        // overrun.
        if (m_forward && m_at + 1 >= m_rows)
            m_forward = false;
        else if (!m_forward && m_at == 0)
            m_forward = true;
        m_at = m_forward ? m_at + 1 : m_at - 1;
        return m_at;
    }
    bool forward() const { return m_forward; }

private:
    std::size_t m_rows, m_at = 0;
    bool m_forward = true;
};

// Browsing: one move of the learning browser, of the bank table alone, of the floor.
void browse(benchmark::State &state)
{
    Program program(options.bank);
    program.showBrowser();
    TfrmInv_Colreg *browser = program.trainer->frmInv_Colreg;
    Tables tables(options.bank);
    BankFolder rawFolder(options.bank);
    RawBank raw(rawFolder.bank());
    const std::vector<int> numbers = raw.questionNumbers();
    // One sweep for each contender: they take turns, yet each follows the same path through the
    // bank at its own pace.
    Sweep ours(numbers.size()), table(numbers.size()), floor(numbers.size());
    std::size_t bytes = 0;
    // step has to run before forward is asked, because the step may have just turned round; the
    // comma operator guarantees that order.
    turns(state, {
        {"ours", {}, [&] { ours.step(), (ours.forward() ? browser->BitbtnInainte : browser->BitBtnInapoi)->click(); },
         [&] { return program.error(); }},
        {"table", {}, [&] { table.step(), table.forward() ? tables.questions.next() : tables.questions.prior(); }, {}},
        {"floor", {}, [&] { bytes += raw.readQuestion(numbers[floor.step()]); }, {}},
    });
    // Makes the byte count an observed result, so the optimiser cannot drop the sum as unused.
    benchmark::DoNotOptimize(bytes);
}

// ---- The record of answers --------------------------------------------------------------

// The shipped bank as a hand-made or older bank has it: Rezultate without the record's
// columns.
const BankFolder &bankWithoutRecord()
{
    static const auto folder = [] {
        auto made = std::make_unique<BankFolder>(options.bank);
        RawBank(made->bank()).exec("DROP TABLE Rezultate; CREATE TABLE Rezultate (Id INTEGER PRIMARY "
                                   "KEY AUTOINCREMENT, Student INTEGER, Nota INTEGER, Data TEXT)");
        return made;
    }();
    return *folder;
}

constexpr int recordAnswers = 10000;

// The shipped bank with a record of 10,000 answers: 334 tests over a year.
const BankFolder &bankWithRecord()
{
    static const auto folder = [] {
        auto made = std::make_unique<BankFolder>(options.bank);
        const std::string insert =
            "INSERT INTO Rezultate (Test, Ora, Nr_Intreb, R1, Rb, Rd) WITH RECURSIVE n(i) AS "
            "(SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " + std::to_string(recordAnswers - 1) +
            ") SELECT printf('2026-%02d-%02dT18:00:00.000', 1 + i / 900 % 12, 1 + i / 30 % 28), "
            "printf('2026-%02d-%02dT18:%02d:00.000', 1 + i / 900 % 12, 1 + i / 30 % 28, i % 30), "
            "i % 201, 'Regula ' || (1 + i % 38), 'A', substr('ABC?', 1 + i % 4, 1) FROM n";
        RawBank(made->bank()).exec(insert.c_str());
        return made;
    }();
    return *folder;
}

std::string recordGrew(const Program &program, int &rows)
{
    const int now = program.trainer->frmMain->record.lastTests(1).value(0).answers;
    const bool grew = now == rows + 1 || (now == 1 && rows > 0);
    rows = now;
    return program.trainer->frmMain->record.kept() && !grew ? "no record row was added" : std::string();
}

// One confirmation (an answer a), the row moving on) with its record row, against the same
// on the bank without the record's columns. A new test is started, not timed, when the
// sheet is at its end.
void confirm(benchmark::State &state)
{
    Program ours(options.bank), floor(bankWithoutRecord().bank());
    int recorded = 0, unused = 0;
    const auto ready = [](Program &program) {
        program.showTest();
        Table &sheet = program.sheet();
        if (sheet.eof() || sheet.recordCount() == 0) {
            program.test()->Inapoi->click();
            program.showTest();
            program.test()->btnStart->click();
        }
        program.test()->rdbtnA->click();
        QCoreApplication::processEvents();
        program.error();
    };
    turns(state, {
        {"ours", [&] { ready(ours); }, [&] { ours.test()->bitbtnUrmat->click(); },
         [&] { const std::string e = ours.error(); return e.empty() ? recordGrew(ours, recorded) : e; }},
        {"floor", [&] { ready(floor); }, [&] { floor.test()->bitbtnUrmat->click(); },
         [&] { const std::string e = floor.error(); return e.empty() ? recordGrew(floor, unused) : e; }},
    });
}

// The test screen shown from the main menu, its progress read from a record of 10,000
// answers, against the same with an empty record.
void progress(benchmark::State &state)
{
    Program ours(bankWithRecord().bank()), floor(options.bank);
    const auto away = [](Program &program) {
        program.showTest();
        program.test()->Inapoi->click();
        QCoreApplication::processEvents();
        program.error();
    };
    const auto shown = [](Program &program) {
        return program.test()->pnlProgres->isVisible() ? program.error() : "the progress is not shown";
    };
    turns(state, {
        {"ours", [&] { away(ours); }, [&] { ours.showTest(); }, [&] { return shown(ours); }},
        {"floor", [&] { away(floor); }, [&] { floor.showTest(); }, [&] { return shown(floor); }},
    });
}

// ---- The table ------------------------------------------------------------------------

class Collector : public benchmark::ConsoleReporter
{
public:
    Collector() : ConsoleReporter(OO_Tabular) {}

    struct Figure
    {
        double seconds = 0;
        std::map<std::string, double> counters;
    };

    void ReportRuns(const std::vector<Run> &runs) override
    {
        // The usual report still goes out, to the stream that main sets; the code after it only
        // picks out what the final table needs.
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // The bare registered name, without the suffixes for repetitions or manual time, is
            // the key that printTable searches with.
            const std::string name = run.run_name.function_name;
            if (run.error_occurred) {
                // An error is stored apart from the figures, so that the table can give the reason
                // in place of a number.
                errors[name] = run.error_message;
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                Figure figure;
                // The adjusted time is in the run's own unit: 250 in milliseconds is divided by
                // 1000 and kept as 0.25 seconds.
                figure.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
                for (const auto &[key, counter] : run.counters)
                    figure.counters[key] = counter.value;
                figures[name] = figure;
            }
        }
    }

    std::map<std::string, Figure> figures;
    std::map<std::string, std::string> errors;
};

std::string format(const char *pattern, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The unit and the decimals follow the size: 0.25 s prints as 250.0 ms, 0.0042 s as 4.20 ms and
// 0.00005 s as 50.0 µs.
std::string timeText(double seconds)
{
    if (seconds >= 0.1)
        return format("%.1f ms", seconds * 1e3);
    if (seconds >= 1e-3)
        return format("%.2f ms", seconds * 1e3);
    return format("%.1f µs", seconds * 1e6);
}

struct Line
{
    std::string what, ours, floor, ratio, goal;
};

void printTable(const Collector &c)
{
    std::vector<Line> lines;
    const auto figure = [&](const std::string &name) -> const Collector::Figure * {
        const auto it = c.figures.find(name);
        return it == c.figures.end() ? nullptr : &it->second;
    };
    const auto missing = [&](const std::string &what, const std::string &a, const std::string &b) {
        std::string why = "not measured";
        for (const std::string &n : {a, b})
            if (c.errors.count(n))
                why = n + ": " + c.errors.at(n);
        lines.push_back({what, "-", "-", "-", why});
    };
    const auto verdict = [](double value, double goal, const char *pattern) {
        return format(pattern, goal) + (value <= goal ? "  met" : "  MISSED");
    };
    // Counters of one benchmark: ours / floor of time; goal 0: none.
    const auto timeRatio = [&](const std::string &what, const std::string &bench, const std::string &ours,
                               double goal) {
        const auto *f = figure(bench);
        if (!f)
            return missing(what, bench, bench);
        const double o = f->counters.at(ours + "_s"), b = f->counters.at("floor_s");
        lines.push_back({what, timeText(o), timeText(b), format("%.2f×", o / b),
                         goal > 0 ? verdict(o / b, goal, "≤ %.2f×") : "-"});
    };
    const auto rss = [&](const std::string &what, const std::string &bench, double goal, bool growth) {
        const auto *f = figure(bench);
        if (!f)
            return missing(what, bench, bench);
        const double a = f->counters.at("ours_rss_MB"), b = f->counters.at("floor_rss_MB");
        if (growth)
            lines.push_back({what, format("%.1f MB", a), format("%.1f MB", b), format("%+.1f MB", a - b),
                             verdict(a - b, goal, "≤ +%.0f MB")});
        else
            lines.push_back({what, format("%.1f MB", a), format("%.1f MB", b), format("%.2f×", a / b),
                             goal > 0 ? verdict(a / b, goal, "≤ %.2f×") : "-"});
    };

    for (const char *platform : {"offscreen", "xcb"}) {
        const std::string p = platform, shown = p == "xcb" ? "Xvfb" : p;
        if (!figure("startup/" + p) && !c.errors.count("startup/" + p))
            continue;
        timeRatio("start-up to idle welcome screen, " + shown, "startup/" + p, "ours", 1.15);
        rss("start-up peak RSS, " + shown, "startup/" + p, 1.3, false);
        timeRatio("start-up, " + shown + " (floor: a window showing text)", "startup_text/" + p, "ours", 0);
        rss("start-up peak RSS, " + shown + " (floor: a window showing text)", "startup_text/" + p, 0, false);
    }
    timeRatio("Start: draw + copy of 30 rows (test screen)", "start", "ours", 1.5);
    timeRatio("Start: draw + copy of 30 rows (Table alone)", "start", "table", 1.5);
    timeRatio("cleanup of 60 rows (test screen)", "cleanup", "ours", 1.5);
    timeRatio("cleanup of 60 rows (Table alone)", "cleanup", "table", 1.5);
    timeRatio("browsing, per move (learning browser)", "browse", "ours", 0);
    timeRatio("browsing, per move (Table alone)", "browse", "table", 0);
    timeRatio("confirmation with its record row (floor: bank without the record)", "confirm", "ours", 1.2);
    timeRatio("start-up, record of 10,000 answers (floor: empty record)", "record_startup", "ours", 1.05);
    timeRatio("test screen shown, progress of 10,000 answers (floor: empty record)", "progress", "ours", 0);
    if (options.scale) {
        timeRatio("scale: start-up, " + std::to_string(options.scaleQuestions) +
                      " questions x 50 KB (floor: shipped bank)",
                  "scale", "ours", 1.1);
        rss("scale: start-up peak RSS, same banks", "scale", 20, true);
    }

    const std::vector<std::string> header = {"what", "ours", "floor", "ratio", "goal"};
    std::vector<std::size_t> width(5);
    const auto length = [](const std::string &s) { // characters, not bytes
        std::size_t n = 0;
        for (unsigned char ch : s)
            n += (ch & 0xc0) != 0x80;
        return n;
    };
    const auto cells = [](const Line &l) { return std::vector<std::string>{l.what, l.ours, l.floor, l.ratio, l.goal}; };
    for (std::size_t i = 0; i < 5; ++i)
        width[i] = length(header[i]);
    for (const Line &l : lines)
        for (std::size_t i = 0; i < 5; ++i)
            width[i] = std::max(width[i], length(cells(l)[i]));
    const auto print = [&](const std::vector<std::string> &row) {
        std::string out;
        for (std::size_t i = 0; i < 5; ++i) {
            const std::size_t pad = width[i] - length(row[i]);
            out += i == 0 || i == 4 ? row[i] + std::string(pad, ' ') : std::string(pad, ' ') + row[i];
            out += i < 4 ? " | " : "";
        }
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        std::printf("%s\n", out.c_str());
    };
    print(header);
    std::vector<std::string> rule;
    for (std::size_t w : width)
        rule.push_back(std::string(w, '-'));
    print(rule);
    for (const Line &l : lines)
        print(cells(l));
}

// Lets only critical and fatal Qt messages through, so warnings do not break into the table.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    std::vector<char *> rest = {argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&](const char *key) -> std::optional<std::string> {
            const std::string prefix = std::string(key) + "=";
            return arg.rfind(prefix, 0) == 0 ? std::optional(arg.substr(prefix.size())) : std::nullopt;
        };
        if (auto v = value("--bank"))
            options.bank = *v;
        else if (auto v = value("--scale-questions"))
            options.scaleQuestions = std::stoi(*v);
        else if (auto v = value("--log"))
            options.log = *v;
        else if (arg == "--no-scale")
            options.scale = false;
        else if (auto v = value("--write-scale-bank")) { // for a closer look: perf, callgrind
            writeScaleBank(*v, options.bank, options.scaleQuestions, options.scalePictureBytes);
            return 0;
        }
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    qputenv("QT_QPA_PLATFORM", "offscreen"); // this process; each child is given its own
    qInstallMessageHandler(quiet);
    QApplication app(restCount, rest.data());
    QApplication::setQuitOnLastWindowClosed(false);
    screens::installFontSubstitutes();
    if (!QFileInfo::exists(QString::fromStdString(options.bank))) {
        std::fprintf(stderr, "no bank at %s (--bank=FILE)\n", options.bank.c_str());
        return 2;
    }
    shippedFolder = std::make_unique<BankFolder>(options.bank);

    const auto every = [](const char *name, auto fn, int iterations) {
        benchmark::RegisterBenchmark(name, fn)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    };
    const Child floorWindow{COLREG_FLOOR_WINDOW, {}};
    const Child textWindow{COLREG_FLOOR_WINDOW, QStringLiteral("--text")};
    const Child trainer{COLREG_TRAINER_IDLE, shippedFolder->path()};
    std::vector<std::string> platforms{"offscreen"};
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        platforms.push_back("xcb");
    for (const std::string &p : platforms) {
        every(("startup/" + p).c_str(), [=](benchmark::State &s) { startupPair(s, trainer, floorWindow, p); }, 10);
        every(("startup_text/" + p).c_str(), [=](benchmark::State &s) { startupPair(s, trainer, textWindow, p); }, 10);
    }
    every("start", start, 10);
    every("cleanup", cleanup, 10);
    every("browse", browse, 1000);
    every("confirm", confirm, 200);
    every("progress", progress, 50);
    every("record_startup", [=](benchmark::State &s) {
        startupPair(s, {COLREG_TRAINER_IDLE, bankWithRecord().path()}, trainer, "offscreen");
    }, 10);
    if (options.scale) {
        every("scale", [=](benchmark::State &s) {
            try {
                startupPair(s, {COLREG_TRAINER_IDLE, scaleBank().path()}, trainer, "offscreen");
            } catch (const std::exception &e) {
                s.SkipWithError(e.what());
            }
        }, 10);
    }

    std::ofstream log(options.log);
    Collector collector;
    collector.SetOutputStream(&log);
    collector.SetErrorStream(&log);
    benchmark::RunSpecifiedBenchmarks(&collector);
    scaleFolder.reset(); // the 1 GB bank goes at once
    printTable(collector);
    benchmark::Shutdown();
    return 0;
}
