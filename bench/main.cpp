// Start-up, the opening of every window and one edit of every field, as the
// user meets them; and the calculations measured on their own.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>

#include "common/feuille.h"
#include "common/messages.h"
#include "frame/MDIOndaric.h"
#include "frame/menus.h"

namespace {

void BM_Demarrage(benchmark::State& etat)
{
    for (auto _ : etat) {
        MDIOndaric m;
        m.MDIForm_Load();
        m.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Demarrage)->Unit(benchmark::kMillisecond);

void BM_OuvertureDeChaqueFenetre(benchmark::State& etat, QString element)
{
    MDIOndaric m;
    m.MDIForm_Load();
    m.show();
    for (auto _ : etat) {
        m.Menu_Click(element);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    m.CacherFeuilles();
}

void BM_SaisieDansChaqueChamp(benchmark::State& etat, QString element)
{
    MDIOndaric m;
    m.MDIForm_Load();
    m.show();
    m.Menu_Click(element);
    QList<QLineEdit*> champs;
    for (const QString& nom : Feuilles::chargees())
        for (auto* c : Feuilles::siChargee(nom)->findChildren<QLineEdit*>())
            if (!c->isReadOnly()) champs << c;
    QList<QString> initiaux;
    for (auto* c : champs) initiaux << c->text();
    for (auto _ : etat) {
        // Each field's text edited once and put back: two recomputations.
        for (int i = 0; i < champs.size(); ++i) {
            champs[i]->setText(initiaux[i] + QLatin1Char('1'));
            champs[i]->setText(initiaux[i]);
        }
    }
    m.CacherFeuilles();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ONDARIC_ECRANS "/1920x1080.json");
    QApplication app(argc, argv);
    // No one is there to answer a message box.
    Messages::setRepondeur([](const QString&, Boutons b, const QString&) {
        return b == Boutons::Ok ? Reponse::Ok : Reponse::Oui;
    });
    {
        for (const QString& e : ElementsConstruits()) {
            benchmark::RegisterBenchmark(("BM_Ouverture/" + e).toStdString().c_str(), BM_OuvertureDeChaqueFenetre, e)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_Saisie/" + e).toStdString().c_str(), BM_SaisieDansChaqueChamp, e)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
