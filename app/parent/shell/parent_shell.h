#pragma once

// The parent shell's state and rules: which of the six pages is shown, the rail's
// form, the account tile's name, the page stack's visited pages, and the geometry and
// motion of the narrow form's navigation menu. The views (ParentShell.qml and its
// parts) only bind to these.

#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace halcyne {

inline constexpr int kParentPageCount = 6;
inline constexpr double kShellWideFrom = 900;   // the wide form from this window width up
inline constexpr double kRailExpandedFrom = 1080; // the rail shows labels from this width up
inline constexpr double kProtectCardFromHeight = 860;

// One entry of the shell's navigation.
struct ParentSection {
    QString label;
    QString icon; // the outlined icon; the filled one is "<icon>_filled"
};
// The six sections, in page order.
const QList<ParentSection> &parentSections();

// The shell's state. Lives as long as the shell; nothing of it is stored.
class ParentShellController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedPage READ selectedPage NOTIFY selectedPageChanged)
    Q_PROPERTY(bool railCollapsed READ railCollapsed NOTIFY railCollapsedChanged)
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY layoutChanged)
    Q_PROPERTY(double windowHeight READ windowHeight WRITE setWindowHeight NOTIFY layoutChanged)
    Q_PROPERTY(bool wide READ wide NOTIFY layoutChanged)
    Q_PROPERTY(bool railCompact READ railCompact NOTIFY layoutChanged)
    Q_PROPERTY(bool showsProtectCard READ showsProtectCard NOTIFY layoutChanged)
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(QString selectedLabel READ selectedLabel NOTIFY selectedPageChanged)
    Q_PROPERTY(QString selectedIcon READ selectedIcon NOTIFY selectedPageChanged)
    Q_PROPERTY(QString accountName READ accountName NOTIFY profileChanged)
    Q_PROPERTY(QString accountEmail READ accountEmail NOTIFY profileChanged)

public:
    explicit ParentShellController(QObject *parent = nullptr);
    ~ParentShellController() override;

    int selectedPage() const { return m_selectedPage; }
    bool railCollapsed() const { return m_railCollapsed; }
    double windowWidth() const { return m_width; }
    void setWindowWidth(double width);
    double windowHeight() const { return m_height; }
    void setWindowHeight(double height);

    bool wide() const { return isWideWidth(m_width); }
    bool railCompact() const { return isRailCompact(m_width, m_railCollapsed); }
    bool showsProtectCard() const { return showsProtectCardAt(m_height, railCompact()); }
    QVariantList sections() const;
    QString selectedLabel() const;
    QString selectedIcon() const;
    QString accountName() const { return accountDisplayName(m_profile); }
    QString accountEmail() const;

    // Shows page 0..5; the page already shown, or a number out of range, changes nothing.
    Q_INVOKABLE void selectPage(int page);
    // The rail's "Collapse" / "Expand" button.
    Q_INVOKABLE void toggleRail();
    // The top of a rail item (and of the selection indicator) in the items area.
    Q_INVOKABLE static int railItemTop(int page);

    static bool isWideWidth(double width) { return width >= kShellWideFrom; }
    static bool isRailCompact(double width, bool collapsed) { return collapsed || width < kRailExpandedFrom; }
    static bool showsProtectCardAt(double height, bool compact)
    {
        return !compact && height >= kProtectCardFromHeight;
    }
    // The name the account tile shows: the profile's name unless blank, else its
    // e-mail, else "Parent".
    static QString accountDisplayName(const QVariant &profile);

Q_SIGNALS:
    void selectedPageChanged();
    void railCollapsedChanged();
    void layoutChanged();
    void profileChanged();
    // The service ended the session; the view has been replaced by sign-in.
    void sessionEnded();

private:
    void readProfile();
    void returnToSignIn();

    int m_selectedPage = 0;
    bool m_railCollapsed = false;
    double m_width = 1280;
    double m_height = 840;
    QVariant m_profile;
    bool m_leaving = false;
};

// The page stack's bookkeeping: which pages have been built, and the revisit signal.
class ParentPageStackController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedPage READ selectedPage WRITE setSelectedPage NOTIFY selectedPageChanged)
    Q_PROPERTY(int visitedMask READ visitedMask NOTIFY visitedChanged)
    Q_PROPERTY(int switches READ switches NOTIFY selectedPageChanged)

public:
    explicit ParentPageStackController(QObject *parent = nullptr) : QObject(parent) {}

    int selectedPage() const { return m_selectedPage; }
    // A new page: it is built (if it was not) and shown; coming back to a page built
    // before bumps AppNotifiers.pageRevisitRevision once the switch has been made, so
    // that the page returned to reloads its data and the hidden ones do not.
    void setSelectedPage(int page);
    int visitedMask() const { return m_visited; }
    Q_INVOKABLE bool isVisited(int page) const { return page >= 0 && page < 31 && (m_visited & (1 << page)); }
    // How many switches there were (the entrance animation restarts on each).
    int switches() const { return m_switches; }

Q_SIGNALS:
    void selectedPageChanged();
    void visitedChanged();

private:
    int m_selectedPage = -1;
    int m_visited = 0;
    int m_switches = 0;
};

// The navigation menu of the narrow form: its open state and, from the window size,
// where its centre, arc and items lie at each moment of its animation.
class NavigationMenuController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double windowWidth READ windowWidth WRITE setWindowWidth NOTIFY geometryChanged)
    Q_PROPERTY(double windowHeight READ windowHeight WRITE setWindowHeight NOTIFY geometryChanged)
    Q_PROPERTY(double topInset MEMBER m_topInset NOTIFY geometryChanged)
    Q_PROPERTY(double bottomInset MEMBER m_bottomInset NOTIFY geometryChanged)
    Q_PROPERTY(double centerX READ centerX NOTIFY geometryChanged)
    Q_PROPERTY(double centerY READ centerY NOTIFY geometryChanged)
    Q_PROPERTY(double baseRadius READ baseRadius NOTIFY geometryChanged)
    Q_PROPERTY(double verticalRadius READ verticalRadius NOTIFY geometryChanged)
    Q_PROPERTY(double itemSize READ itemSize NOTIFY geometryChanged)
    Q_PROPERTY(double labelWidth READ labelWidth NOTIFY geometryChanged)
    Q_PROPERTY(bool captionFits READ captionFits NOTIFY geometryChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    explicit NavigationMenuController(QObject *parent = nullptr) : QObject(parent) {}

    struct Geometry {
        QPointF center;
        double baseRadius = 0;     // R0, the horizontal radius
        double verticalRadius = 0; // Ry
        double itemSize = 50;
        double labelWidth = 80;
        bool captionFits = false;
    };
    static Geometry geometryFor(double width, double height, double topInset, double bottomInset);

    struct ItemPose {
        QPointF center;
        double opacity = 0;
        double scale = 0.35;
    };
    // Item i of six at animation value t (0 closed .. 1 open); `closing` while the
    // menu runs back.
    static ItemPose itemPose(const Geometry &g, int index, double t, bool closing);

    double windowWidth() const { return m_width; }
    void setWindowWidth(double w);
    double windowHeight() const { return m_height; }
    void setWindowHeight(double h);
    double centerX() const { return geometry().center.x(); }
    double centerY() const { return geometry().center.y(); }
    double baseRadius() const { return geometry().baseRadius; }
    double verticalRadius() const { return geometry().verticalRadius; }
    double itemSize() const { return geometry().itemSize; }
    double labelWidth() const { return geometry().labelWidth; }
    bool captionFits() const { return geometry().captionFits; }

    // Whether the menu is open or opening; items take taps only then.
    bool isOpen() const { return m_open; }
    // Opens (true), closes (false) or toggles (no value), with light haptic feedback.
    Q_INVOKABLE void setMenuOpen(const QVariant &open = QVariant());
    Q_INVOKABLE void closeNavigationMenu() { setMenuOpen(false); }
    // An item was chosen: selection feedback, then the menu closes. False (and nothing
    // happens) while the menu is not open.
    Q_INVOKABLE bool choose(int index);

    // The item's box (its top-left corner), opacity and scale for the view.
    Q_INVOKABLE QPointF itemTopLeft(int index, double t, bool closing) const;
    Q_INVOKABLE double itemOpacity(int index, double t) const;
    Q_INVOKABLE double itemScale(int index, double t, bool closing) const;
    // Curves the view applies to the controller value.
    Q_INVOKABLE static double easeOut(double t);       // cubic 0, 0, 0.58, 1
    Q_INVOKABLE static double overshoot(double t);     // cubic 0.175, 0.885, 0.32, 1.275

Q_SIGNALS:
    void geometryChanged();
    void openChanged();
    void chosen(int index);

private:
    Geometry geometry() const { return geometryFor(m_width, m_height, m_topInset, m_bottomInset); }

    double m_width = 420;
    double m_height = 760;
    double m_topInset = 0;
    double m_bottomInset = 0;
    bool m_open = false;
};

} // namespace halcyne
