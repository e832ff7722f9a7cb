/*
 * Holds the state behind the parent's shell: the selected page, the profile, the rail, and the
 * geometry and motion of the fan-shaped navigation menu. The shell controller follows the app-wide
 * notifiers and the API client, and returns to sign-in when the session is rejected. The page
 * stack controller remembers which pages were visited and announces returns to them. The menu
 * controller computes each item's pose from window size and animation progress alone, so nothing
 * is stored per item.
 */
#include "parent_shell.h"

#include "foundation/cloud/parent_api_client.h"
#include "foundation/platform/haptics.h"
#include "foundation/state/app_notifiers.h"
#include "foundation/state/parent_profile.h"
#include "foundation/ui/app_navigator.h"

#include <QEasingCurve>
#include <QTimer>
#include <QUrl>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace halcyne {

namespace {

// The curve starts at (0, 0) implicitly and ends at (1, 1); the arguments are the two control
// points between.
QEasingCurve cubic(double a, double b, double c, double d)
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(a, b), QPointF(c, d), QPointF(1, 1));
    return curve;
}

double easeOutCubic(double t)
{
    static const QEasingCurve curve = cubic(0.215, 0.61, 0.355, 1.0);
    return curve.valueForProgress(t);
}

double easeInCubic(double t)
{
    static const QEasingCurve curve = cubic(0.55, 0.055, 0.675, 0.19);
    return curve.valueForProgress(t);
}

} // namespace

const QList<ParentSection> &parentSections()
{
    // The position in this list is the page number, so the order must match the pages and there
    // must be an entry for each number below kParentPageCount.
    static const QList<ParentSection> sections{
        {QStringLiteral("Family"), QStringLiteral("mosaic")},
        {QStringLiteral("Requests"), QStringLiteral("forum")},
        {QStringLiteral("Devices"), QStringLiteral("devices")},
        {QStringLiteral("Settings"), QStringLiteral("tune")},
        {QStringLiteral("Help"), QStringLiteral("help")},
        {QStringLiteral("About"), QStringLiteral("info")},
    };
    return sections;
}

// --- ParentShellController -------------------------------------------------------------

ParentShellController::ParentShellController(QObject *parent) : QObject(parent)
{
    // The connection to readProfile is made before the refresh below, so a profile the refresh
    // brings in is picked up. The refresh is needed once here because the revision signal reports
    // only later changes.
    auto &notifiers = AppNotifiers::instance();
    m_profile = notifiers.parentProfile();
    connect(&notifiers, &AppNotifiers::parentProfileChanged, this, &ParentShellController::readProfile);
    // The parent's profile follows every change of family data for as long as the shell
    // exists; the connection ends with the shell.
    connect(&notifiers, &AppNotifiers::familyDataRevisionChanged, this, [] { refreshParentProfile(); });
    refreshParentProfile();
    connect(&ParentApiClient::instance(), &ParentApiClient::sessionRejected, this, [this] {
        // After the request that found out has finished with its own error.
        QTimer::singleShot(0, this, &ParentShellController::returnToSignIn);
    });
}

ParentShellController::~ParentShellController() = default;

void ParentShellController::setWindowWidth(double width)
{
    // Skips the signal when the size is practically unchanged, which spares the bindings a new
    // layout pass.
    if (qFuzzyCompare(m_width, width))
        return;
    m_width = width;
    Q_EMIT layoutChanged();
}

void ParentShellController::setWindowHeight(double height)
{
    if (qFuzzyCompare(m_height, height))
        return;
    m_height = height;
    Q_EMIT layoutChanged();
}

QVariantList ParentShellController::sections() const
{
    QVariantList list;
    for (const ParentSection &s : parentSections())
        list.append(QVariantMap{{QStringLiteral("label"), s.label}, {QStringLiteral("icon"), s.icon}});
    return list;
}

// The list is indexed without a check; the range test in selectPage keeps this valid.
QString ParentShellController::selectedLabel() const { return parentSections().at(m_selectedPage).label; }

QString ParentShellController::selectedIcon() const { return parentSections().at(m_selectedPage).icon; }

QString ParentShellController::accountEmail() const
{
    return m_profile.toMap().value(QStringLiteral("email")).toString();
}

void ParentShellController::selectPage(int page)
{
    if (page < 0 || page >= kParentPageCount || page == m_selectedPage)
        return;
    m_selectedPage = page;
    Q_EMIT selectedPageChanged();
}

void ParentShellController::toggleRail()
{
    m_railCollapsed = !m_railCollapsed;
    Q_EMIT railCollapsedChanged();
    Q_EMIT layoutChanged();
}

int ParentShellController::railItemTop(int page)
{
    // Rows are 54 apart and pages from 4 on sit 46 lower, which leaves a gap in the rail: page 3
    // is at 162, page 4 at 262 and page 5 at 316.
    return 54 * page + (page >= 4 ? 46 : 0);
}

QString ParentShellController::accountDisplayName(const QVariant &profile)
{
    // Trimming serves only the test: a name of blanks falls through to the email, while any other
    // name is returned with its spaces.
    const QVariantMap map = profile.toMap();
    const QString name = map.value(QStringLiteral("name")).toString();
    if (!name.trimmed().isEmpty())
        return name;
    const QString email = map.value(QStringLiteral("email")).toString();
    if (!email.isEmpty())
        return email;
    return QStringLiteral("Parent");
}

void ParentShellController::readProfile()
{
    m_profile = AppNotifiers::instance().parentProfile();
    Q_EMIT profileChanged();
}

void ParentShellController::returnToSignIn()
{
    // Several requests can be rejected together and each queues a call; m_leaving lets only one
    // replace the pages. It is set after the navigator is found, so a call without one does not
    // block a later attempt.
    if (m_leaving || ParentApiClient::instance().hasSession())
        return; // a new session was adopted in the meantime
    AppNavigator *navigator = AppNavigator::root();
    if (!navigator)
        return;
    m_leaving = true;
    // The stored mode stays "parent", so the next start opens sign-in as well.
    navigator->replaceAll(QUrl(QStringLiteral("qrc:/Halcyne/SignInScreen.qml")),
                          {{QStringLiteral("objectName"), QStringLiteral("SignInScreen")}});
    Q_EMIT sessionEnded();
}

// --- ParentPageStackController ------------------------------------------------------------

void ParentPageStackController::setSelectedPage(int page)
{
    if (page == m_selectedPage || page < 0 || page >= kParentPageCount)
        return;
    const bool first = m_selectedPage < 0;
    // Must be read before the page's bit is set below, or every first visit would count as a
    // return. Selecting 0, 3 and 0 again gives masks 1, 9 and 9, two switches, and one revisit, on
    // the last step.
    const bool revisit = isVisited(page);
    m_selectedPage = page;
    m_visited |= 1 << page;
    if (!first)
        ++m_switches;
    // The views bound to the selection (which layer is shown, and with it whose data
    // views count as shown) update while these signals are delivered ...
    Q_EMIT visitedChanged();
    Q_EMIT selectedPageChanged();
    // ... so the revisit reaches the page returned to as the shown one, and the page
    // that was left as hidden.
    if (revisit)
        AppNotifiers::instance().bumpPageRevisitRevision();
}

// --- NavigationMenuController ---------------------------------------------------------------

double NavigationMenuController::easeOut(double t)
{
    static const QEasingCurve curve = cubic(0, 0, 0.58, 1);
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

double NavigationMenuController::overshoot(double t)
{
    // The second control point lies above 1, so the value runs past 1 before settling there; this
    // makes the items spring out.
    static const QEasingCurve curve = cubic(0.175, 0.885, 0.32, 1.275);
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

// Lays the items on a half ellipse above a point near the bottom edge. With a width of 320 and
// ample height, the base radius is 120, the chord between neighbours about 68.7, the vertical
// radius about 147, the item size 42 and the label width about 62.7.
NavigationMenuController::Geometry NavigationMenuController::geometryFor(double width, double height,
                                                                         double topInset, double bottomInset)
{
    Geometry g;
    g.center = QPointF(width / 2, height - bottomInset - 48);
    const double r0 = std::clamp(std::min(150.0, width / 2 - 40), 96.0, 150.0);
    // Six items leave five equal gaps, with 0.12 radians kept free at either end. The 5 has to
    // follow kParentPageCount.
    const double step = (M_PI - 0.24) / 5;
    const double chord = 2 * r0 * std::sin(step / 2);
    // When neighbours are closer than 84, the arc is stretched upwards, as the width leaves no
    // room to spread sideways.
    const double spread = std::clamp(84 / chord, 1.0, 1.65);
    // Never below r0, even in a very low window, because std::clamp needs its lower bound not to
    // exceed the upper one.
    const double rMax = std::max(r0, g.center.y() - topInset - 70);
    g.baseRadius = r0;
    g.verticalRadius = std::clamp(spread * r0, r0, rMax);
    g.itemSize = std::clamp(0.6 * chord, 42.0, 50.0);
    g.labelWidth = std::clamp(chord - 6, 54.0, 80.0);
    // Measures the two middle items, the highest ones: the space below them, less half an item and
    // a margin of 24, must exceed 78.
    g.captionFits = g.verticalRadius * std::sin(0.12 + 2 * step) - g.itemSize / 2 - 24 > 78;
    return g;
}

// Staggers the items: each starts 0.07 after the one before and runs for 0.62 of the progress.
// Index 3 runs from 0.21 to 0.83, so t = 0.52 puts it halfway; the last item finishes at 0.97.
NavigationMenuController::ItemPose NavigationMenuController::itemPose(const Geometry &g, int index, double t,
                                                                      bool closing)
{
    constexpr int n = kParentPageCount;
    const double o = 0.07 * index;
    const double end = std::clamp(0.62 + o, 0.0, 1.0);
    const double p = std::clamp((t - o) / (end - o), 0.0, 1.0);
    // Closing uses a curve that stays within 0 and 1, so the items do not bounce. Here w scales
    // the distance from the centre.
    const double w = closing ? easeInCubic(p) : overshoot(p);
    const double a = n > 1 ? double(index) / (n - 1) : 0.5;
    const double start = M_PI - 0.12;
    const double target = start - a * (M_PI - 0.24);
    // Each item sweeps from the left end of the arc to its own angle; index 0 is there from the
    // start.
    const double theta = start + (target - start) * easeOutCubic(p);
    ItemPose pose;
    // The vertical part is negated because y grows downwards on screen.
    pose.center = g.center + w * QPointF(g.baseRadius * std::cos(theta), -g.verticalRadius * std::sin(theta));
    pose.opacity = p;
    // Grows from 0.35 to 1; the overshoot may carry it to 1.13 at most.
    pose.scale = 0.35 + 0.65 * std::clamp(w, 0.0, 1.2);
    return pose;
}

void NavigationMenuController::setWindowWidth(double w)
{
    if (qFuzzyCompare(m_width, w))
        return;
    m_width = w;
    Q_EMIT geometryChanged();
}

void NavigationMenuController::setWindowHeight(double h)
{
    if (qFuzzyCompare(m_height, h))
        return;
    m_height = h;
    Q_EMIT geometryChanged();
}

void NavigationMenuController::setMenuOpen(const QVariant &open)
{
    // An undefined or null argument toggles the menu. The haptic plays even if the state then
    // stays the same.
    const bool next = open.isValid() && !open.isNull() ? open.toBool() : !m_open;
    Haptics::instance().play(Haptics::Light);
    if (next == m_open)
        return;
    m_open = next;
    Q_EMIT openChanged();
}

bool NavigationMenuController::choose(int index)
{
    // Refused unless the menu is open, so a tap on an item of a closed menu selects nothing.
    // Listeners get the choice before the menu is told to close.
    if (!m_open || index < 0 || index >= kParentPageCount)
        return false;
    Haptics::instance().play(Haptics::Selection);
    Q_EMIT chosen(index);
    closeNavigationMenu();
    return true;
}

QPointF NavigationMenuController::itemTopLeft(int index, double t, bool closing) const
{
    const Geometry g = geometry();
    const ItemPose pose = itemPose(g, index, t, closing);
    // The item's box is as wide as its label but starts at the icon's top, hence the two different
    // halves.
    return QPointF(pose.center.x() - g.labelWidth / 2, pose.center.y() - g.itemSize / 2);
}

double NavigationMenuController::itemOpacity(int index, double t) const
{
    // Opacity is the plain progress, the same for both directions, so the closing flag makes no
    // difference here.
    return itemPose(geometry(), index, t, false).opacity;
}

double NavigationMenuController::itemScale(int index, double t, bool closing) const
{
    return itemPose(geometry(), index, t, closing).scale;
}

} // namespace halcyne
