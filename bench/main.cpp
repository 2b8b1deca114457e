// What the user waits for, measured beside floors built from bare Qt widgets
// in the same run: start-up (the whole process, up to the first painted main
// window) and its resident memory, the first opening of every window in a
// fresh process, its later openings, and one keystroke in each of its fields.
// A closing table gives each figure as a ratio to its floor, beside its
// budget: a guard against regressions, not a target. Nothing here fails on
// time: the figures are read, not asserted.
//
// Processes measured from the outside are this same program started again
// with "--enfant <what>", so that the program and its floor pay the same
// loading costs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include "common/controles.h"
#include "common/feuille.h"
#include "common/messages.h"
#include "frame/MDIOndaric.h"
#include "frame/application.h"
#include "frame/menus.h"
#include "planchers.h"

namespace {

// ---- The child process ----

// Starts the program as its own main() does and paints its first frame.
void DemarrerProgramme(MDIOndaric& principale)
{
    principale.MDIForm_Load();
    principale.show();
    Peindre();
}

// Seconds from the menu action to the painted window; an empty item opens
// the bare child window.
__attribute__((noinline)) double PremiereOuverture(MDIOndaric& p, const QString& element)
{
    QElapsedTimer t;
    t.start();
    if (element.isEmpty())
        OuvrirFenetreNue(p.zone());
    else
        p.Menu_Click(element);
    Peindre();
    return double(t.nsecsElapsed()) * 1e-9;
}

// Lets the program settle as a user lets it before the first click: what it
// does after its first frame (the workbench picture, its idle work) is
// done. At least 0.3 s, then until the event loop turns idle.
double MemoireApresUnMoment()
{
    QElapsedTimer t;
    t.start();
    int calmes = 0;
    while (calmes < 3) {
        QElapsedTimer tour;
        tour.start();
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        calmes = t.elapsed() >= 300 && tour.elapsed() < 2 ? calmes + 1 : 0;
    }
    return MemoireResidenteMo();
}

// Prints "pret <figure>" once its work is done, and after a start-up
// "memoire <MB>"; the parent reads them.
int Enfant(int argc, char** argv)
{
    QApplication app(argc, argv);
    PreparerApplication();
    Messages::setRepondeur([](const QString&, Boutons b, const QString&) {
        return b == Boutons::Ok ? Reponse::Ok : Reponse::Oui;
    });
    const QString quoi = QString::fromLocal8Bit(argv[2]);
    auto dire = [](const char* mot, double chiffre) {
        std::printf("%s %.9f\n", mot, chiffre);
        std::fflush(stdout);
    };
    if (quoi == QLatin1String("demarrage-nu")) {
        PrincipaleNue p;
        OuvrirFenetreNue(p.zone());
        p.show();
        Peindre();
        dire("pret", 0);
        dire("memoire", MemoireApresUnMoment());
    } else if (quoi == QLatin1String("demarrage")) {
        MDIOndaric p;
        DemarrerProgramme(p);
        dire("pret", 0);
        dire("memoire", MemoireApresUnMoment());
    } else {
        MDIOndaric p;
        DemarrerProgramme(p);
        MemoireApresUnMoment();
        dire("pret", PremiereOuverture(p, quoi == QLatin1String("premiere-nue") ? QString() : QString::fromLocal8Bit(argv[3])));
    }
    return 0;
}

// Starts a child: the seconds until it said "pret", the figure it gave
// there, and its memory when it gives one.
struct Mesure {
    double secondes = 0;
    double chiffre = 0;
    double memoire = 0;
    bool ok = false;
};
Mesure LancerEnfant(const QStringList& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto debut = std::chrono::steady_clock::now();
    p.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--enfant")} + arguments);
    Mesure m;
    while (p.state() != QProcess::NotRunning || p.canReadLine()) {
        if (!p.canReadLine() && !p.waitForReadyRead(30000)) break;
        while (p.canReadLine()) {
            const QByteArray ligne = p.readLine().trimmed();
            if (ligne.startsWith("pret ")) {
                m.secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
                m.chiffre = ligne.mid(5).toDouble();
                m.ok = true;
            } else if (ligne.startsWith("memoire ")) {
                m.memoire = ligne.mid(8).toDouble();
            }
        }
    }
    p.waitForFinished(30000);
    return m;
}

// ---- Start-up and first openings, each in a fresh process ----

void BM_Demarrage(benchmark::State& etat, QString quoi)
{
    double memoire = 0;
    for (auto _ : etat) {
        const Mesure m = LancerEnfant({quoi});
        if (!m.ok) {
            etat.SkipWithError("the child process did not start");
            return;
        }
        etat.SetIterationTime(m.secondes);
        memoire = std::max(memoire, m.memoire);
    }
    etat.counters["Mo"] = memoire;
}

void BM_PremiereOuverture(benchmark::State& etat, QStringList arguments)
{
    for (auto _ : etat) {
        const Mesure m = LancerEnfant(arguments);
        if (!m.ok) {
            etat.SkipWithError("the child process did not start");
            return;
        }
        etat.SetIterationTime(m.chiffre);
    }
}

// ---- Later openings and keystrokes, in this process ----

// The main window as the user finds it: started, painted, its workbench
// picture drawn after the first frame.
void Preparer(MDIOndaric& m)
{
    m.MDIForm_Load();
    m.show();
    for (int i = 0; i < 3; ++i) Peindre();
}

// The measured steps are functions of their own, so that a profiler can
// be pointed at them alone (valgrind --toggle-collect='*OuvrirEtPeindre*').
__attribute__((noinline)) void OuvrirEtPeindreNue(QMdiArea* zone)
{
    QMdiSubWindow* s = OuvrirFenetreNue(zone);
    Peindre();
    delete s;
}

__attribute__((noinline)) void OuvrirEtPeindre(MDIOndaric& m, const QString& element)
{
    m.Menu_Click(element);
    Peindre();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Pages the process touched for the first time since it started: memory
// taken anew, and code run for the first time, cost a fault each.
double DefautsDePage()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_minflt + u.ru_majflt);
}

void BM_OuvertureNue(benchmark::State& etat)
{
    MDIOndaric m;
    Preparer(m);
    // Once, so that what follows are later openings.
    delete OuvrirFenetreNue(m.zone());
    const double defauts = DefautsDePage();
    for (auto _ : etat) OuvrirEtPeindreNue(m.zone());
    etat.counters["defauts"] = benchmark::Counter(DefautsDePage() - defauts, benchmark::Counter::kAvgIterations);
}

void BM_Ouverture(benchmark::State& etat, QString element)
{
    MDIOndaric m;
    Preparer(m);
    OuvrirEtPeindre(m, element);
    const double defauts = DefautsDePage();
    for (auto _ : etat) OuvrirEtPeindre(m, element);
    etat.counters["defauts"] = benchmark::Counter(DefautsDePage() - defauts, benchmark::Counter::kAvgIterations);
    m.CacherFeuilles();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One key at each iteration: a digit, then Backspace, so the field comes
// back to its text every second keystroke.
__attribute__((noinline)) void Frapper(QWidget* champ, bool chiffre)
{
    const int touche = chiffre ? Qt::Key_1 : Qt::Key_Backspace;
    const QString texte = chiffre ? QStringLiteral("1") : QString();
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(champ, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(champ, &relache);
    Peindre();
}

void BM_FrappeNue(benchmark::State& etat)
{
    MDIOndaric m;
    Preparer(m);
    QMdiSubWindow* s = OuvrirFenetreNue(m.zone());
    QLineEdit* champ = ChampNu(s);
    champ->setFocus();
    Peindre();
    bool chiffre = true;
    for (auto _ : etat) {
        Frapper(champ, chiffre);
        chiffre = !chiffre;
    }
    delete s;
}

void BM_Frappe(benchmark::State& etat, QString element, QString fenetre, QString nom)
{
    MDIOndaric m;
    Preparer(m);
    m.Menu_Click(element);
    Feuille* f = Feuilles::siChargee(fenetre);
    QLineEdit* champ = f ? f->findChild<QLineEdit*>(nom) : nullptr;
    if (!champ) {
        etat.SkipWithError("the field is gone");
        return;
    }
    champ->setFocus();
    // Its pictures drawn and its idle work done, as the user finds it.
    for (int i = 0; i < 3; ++i) Peindre();
    bool chiffre = true;
    for (auto _ : etat) {
        Frapper(champ, chiffre);
        chiffre = !chiffre;
        if (!Feuilles::siChargee(fenetre)) {
            etat.SkipWithError("a keystroke closed the window");
            break;
        }
    }
    m.CacherFeuilles();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every field the user can type into once the item's windows are open.
std::vector<std::pair<QString, QString>> ChampsOuverts(const QString& element)
{
    MDIOndaric m;
    m.MDIForm_Load();
    m.show();
    m.Menu_Click(element);
    std::vector<std::pair<QString, QString>> champs;
    for (const QString& nom : Feuilles::chargees())
        if (Feuille* f = Feuilles::siChargee(nom))
            for (auto* c : f->findChildren<QLineEdit*>())
                if (!c->isReadOnly() && c->isEnabled() && c->isVisibleTo(f) && !c->objectName().isEmpty())
                    champs.emplace_back(nom, c->objectName());
    m.CacherFeuilles();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return champs;
}

// ---- The closing table ----

// Keeps each benchmark's time per iteration (seconds) and its counters.
class Releve : public benchmark::ConsoleReporter {
public:
    // Coloured on a terminal only: a file keeps plain lines that start
    // with the measure's name.
    Releve() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    // With repetitions the median stands for the measure: a machine shared
    // with others has its moments, and one slow run must not decide.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            const bool mediane = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            const bool seule = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
            if ((!mediane && !seule) || r.iterations == 0) continue;
            // Measures timed by hand, counted or repeated carry it in their names.
            std::string nom = r.run_name.str();
            for (const char* suffixe : {"/manual_time", "/iterations:", "/repeats:"})
                if (const auto fin = nom.find(suffixe); fin != std::string::npos) nom.erase(fin);
            temps[nom] = r.real_accumulated_time / double(r.iterations);
            for (const auto& [compteur, c] : r.counters) compteurs[nom + ":" + compteur] = c.value;
        }
    }
    std::map<std::string, double> temps;
    std::map<std::string, double> compteurs;
};

void Ligne(const char* quoi, const std::string& qui, double valeur, double budget, const char* unite)
{
    std::printf("%-26s %-40s %8.2f %-3s budget %5.1f %s\n", quoi, qui.c_str(), valeur, unite, budget,
                valeur <= budget ? "ok" : "OVER");
}

void Tableau(const Releve& r, const QStringList& elements)
{
    auto temps = [&](const std::string& nom) {
        auto it = r.temps.find(nom);
        return it == r.temps.end() ? 0.0 : it->second;
    };
    std::printf("\n== Ratios to bare Qt widgets, beside their budgets\n");
    if (double nu = temps("BM_Demarrage/nu"), p = temps("BM_Demarrage/programme"); nu > 0 && p > 0)
        Ligne("start-up", "", p / nu, 2, "x");
    if (auto it = r.compteurs.find("BM_Demarrage/programme:Mo"); it != r.compteurs.end())
        Ligne("memory after start-up", "", it->second, 48, "MB");
    const double ouverture = temps("BM_OuvertureNue"), premiere = temps("BM_PremiereOuverture/nue"),
                 frappe = temps("BM_FrappeNue");
    for (const QString& e : elements) {
        const std::string nom = e.toStdString();
        if (double t = temps("BM_PremiereOuverture/" + nom); t > 0 && premiere > 0)
            Ligne("first opening", nom, t / premiere, 6, "x");
        if (double t = temps("BM_Ouverture/" + nom); t > 0 && ouverture > 0)
            Ligne("later openings", nom, t / ouverture, 5, "x");
        double pire = 0;
        std::string champ;
        const std::string prefixe = "BM_Frappe/" + nom + "/";
        for (auto it = r.temps.lower_bound(prefixe); it != r.temps.end() && it->first.rfind(prefixe, 0) == 0; ++it)
            if (it->second > pire) {
                pire = it->second;
                champ = it->first.substr(prefixe.size());
            }
        if (pire > 0 && frappe > 0) Ligne("keystroke (slowest field)", nom + " " + champ, pire / frappe, 8, "x");
    }
}

void IgnorerLeBruit(QtMsgType type, const QMessageLogContext&, const QString& texte)
{
    // The offscreen platform says this at every child window.
    if (texte.contains(QLatin1String("propagateSizeHints"))) return;
    std::fprintf(stderr, "%s\n", texte.toLocal8Bit().constData());
    if (type == QtFatalMsg) std::abort();
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(IgnorerLeBruit);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ONDARIC_ECRANS "/1920x1080.json");
    if (argc >= 3 && QByteArray(argv[1]) == "--enfant") return Enfant(argc, argv);
    // Processes started for each measure of start-up and first opening,
    // the median kept: each one lets the program settle first, so they are
    // counted, not timed.
    int lancements = 5;
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]).startsWith("--lancements=")) {
            lancements = std::max(1, QByteArray(argv[i]).mid(13).toInt());
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }

    QApplication app(argc, argv);
    PreparerApplication();
    // No one is there to answer a message box.
    Messages::setRepondeur([](const QString&, Boutons b, const QString&) {
        return b == Boutons::Ok ? Reponse::Ok : Reponse::Oui;
    });
    const QStringList elements = ElementsConstruits();

    benchmark::RegisterBenchmark("BM_Demarrage/nu", BM_Demarrage, QStringLiteral("demarrage-nu"))
        ->UseManualTime()->Iterations(1)->Repetitions(lancements)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Demarrage/programme", BM_Demarrage, QStringLiteral("demarrage"))
        ->UseManualTime()->Iterations(1)->Repetitions(lancements)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_PremiereOuverture/nue", BM_PremiereOuverture,
                                 QStringList{QStringLiteral("premiere-nue")})
        ->UseManualTime()->Iterations(1)->Repetitions(lancements)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_OuvertureNue", BM_OuvertureNue)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_FrappeNue", BM_FrappeNue)->Unit(benchmark::kMicrosecond);
    for (const QString& e : elements) {
        const std::string nom = e.toStdString();
        benchmark::RegisterBenchmark(("BM_PremiereOuverture/" + nom).c_str(), BM_PremiereOuverture,
                                     QStringList{QStringLiteral("premiere"), e})
            ->UseManualTime()->Iterations(1)->Repetitions(lancements)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Ouverture/" + nom).c_str(), BM_Ouverture, e)->Unit(benchmark::kMillisecond);
        for (const auto& [fenetre, champ] : ChampsOuverts(e))
            benchmark::RegisterBenchmark(("BM_Frappe/" + nom + "/" + (fenetre + "." + champ).toStdString()).c_str(),
                                         BM_Frappe, e, fenetre, champ)
                ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Releve releve;
    benchmark::RunSpecifiedBenchmarks(&releve);
    Tableau(releve, elements);
    benchmark::Shutdown();
    return 0;
}
