#pragma once
// A calculator window and the registry that gives every window its life:
// loaded on first reference (load handler run, then visible), unloaded by
// its close box or by the main window, loaded afresh on the next reference.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <cstdint>

class QMdiArea;
class QMdiSubWindow;
class QLabel;
class QLineEdit;
class QPushButton;
class QGroupBox;
class Option;
class Liste;
class BarreDefilement;
class Image;
class Ligne;

class Feuille : public QWidget {
    Q_OBJECT
public:
    explicit Feuille(const QString& nom);
    ~Feuille() override;

    // The load handler: sets the defaults through the fields, so that their
    // change handlers compute the first results.
    virtual void Form_Load() {}

    // Outer geometry in twips, relative to the main window's client area.
    float Top() const;
    float Left() const;
    float Width() const;
    float Height() const;
    void setTop(float twips);
    void setLeft(float twips);
    void setWidth(float twips);
    void setHeight(float twips);
    void setCaption(const QString& texte);
    // The window's icon, a picture of the resources.
    void setIcone(const QString& ressource);
    QString Caption() const;
    // Brings the window to the front (a loaded window is already visible).
    void Show();
    // Hides it and keeps it loaded, with all its values.
    void Hide();
    // Gives the keyboard to its first open input field, its text selected so
    // that the first keys replace it; to its first control that takes the
    // focus when it has no such field; to itself when it has none.
    void prendreLeClavier();
    bool estVisible() const;

    QMdiSubWindow* cadreMdi() const { return m_sous; }
    // False once the window has been unloaded (close box or main menu); a
    // handler that let the event loop run must check it before going on.
    bool estChargee() const { return m_chargee; }

protected:
    // Design size of the client area, in twips.
    void setZoneClient(double largeur, double hauteur);

    // Controls placed in client-area twips, named as the design names them.
    QLabel* etiquette(const QString& nom, const QString& texte, double x, double y, double l, double h);
    QLineEdit* champ(const QString& nom, double x, double y, double l, double h);
    // A result field: locked, pale background.
    QLineEdit* resultat(const QString& nom, double x, double y, double l, double h,
                        std::uint32_t fond = 0xFFFF80);
    // A field with its label at its left on the same line, the label's text
    // centred on the field's height; the label ("Lbl" + the field's name
    // without its "Txt") spans from x to the field.
    QLineEdit* champLibelle(const QString& nom, const QString& libelle, double x, double y, double largeurLibelle,
                            double largeurChamp, double hauteur);
    QLineEdit* resultatLibelle(const QString& nom, const QString& libelle, double x, double y, double largeurLibelle,
                               double largeurChamp, double hauteur, std::uint32_t fond = 0xFFFF80);
    Option* option(const QString& nom, const QString& texte, double x, double y, double l, double h,
                   QWidget* groupe = nullptr);
    QPushButton* bouton(const QString& nom, const QString& texte, double x, double y, double l, double h);
    Liste* liste(const QString& nom, double x, double y, double l, double h, const QStringList& elements = {});
    BarreDefilement* defilement(const QString& nom, Qt::Orientation sens, double x, double y, double l, double h,
                                int min, int max, int petitPas = 1, int grandPas = 10);
    QGroupBox* cadre(const QString& nom, const QString& titre, double x, double y, double l, double h,
                     QWidget* parent = nullptr);
    Ligne* ligne(const QString& nom, double x1, double y1, double x2, double y2, QWidget* parent = nullptr);
    Image* image(const QString& nom, const QString& ressource, double x, double y, double l, double h,
                 QWidget* parent = nullptr);

    // Change handler of a text field (user edit or write from code; a write
    // of the same text raises nothing).
    void surChange(QLineEdit* champ, std::function<void()> gestionnaire);

private:
    friend class Feuilles;
    QString m_nom;
    QMdiSubWindow* m_sous = nullptr;
    bool m_chargee = false;
    QString m_caption;
    // Geometry as last set, in twips: pixels alone would lose the twips
    // that the centring arithmetic depends on.
    float m_top = 0, m_left = 0, m_width = 0, m_height = 0;
};

// The name of one control of a control array: NomIndice("TxtSpires", 0)
// is "TxtSpires(0)".
QString NomIndice(const QString& nom, int i);

// The program's icon, which a window without one of its own shows.
inline constexpr char IconeDuProgramme[] = ":/pictures/ondaric.svg";

// The one instance of each window class, reached by its class name.
class Feuilles {
public:
    using Fabrique = std::function<Feuille*()>;
    static void enregistrer(const QString& nom, Fabrique f);
    static bool existe(const QString& nom); // the class is built
    static QStringList classes();

    // Referring to a window loads it first (and it is then visible).
    static Feuille* feuille(const QString& nom);
    template <class T> static T* de() { return static_cast<T*>(feuille(QString::fromUtf8(T::Nom))); }

    static bool estChargee(const QString& nom);
    static Feuille* siChargee(const QString& nom);
    static QStringList chargees();
    // Unloads it: its values are gone; nothing happens if it is not loaded.
    static void decharger(const QString& nom);

    // Drops it from the registry without deleting it (its frame is closing).
    static void oublier(Feuille* f);

    static void setZone(QMdiArea* zone);
    static QMdiArea* zone();
};

// Registers a window class under its name: ONDARIC_FEUILLE(FiltrePasseBas)
// in the window's .cpp; the class has `static constexpr const char* Nom`.
#define ONDARIC_FEUILLE(Classe)                                                               \
    namespace {                                                                               \
    const bool enregistre_##Classe = (Feuilles::enregistrer(QString::fromUtf8(Classe::Nom),   \
                                                            [] { return new Classe(); }),     \
                                      true);                                                  \
    }
