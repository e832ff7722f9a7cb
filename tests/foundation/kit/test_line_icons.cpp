// The line icon sets: every icon name a view writes out for an icon item is one its set
// draws (an unknown name draws a star or a dot, or nothing), and a set's unknown names
// are told apart from its known ones.

#include "foundation/kit/kit_items.h"
#include "devices_icon.h"
#include "parent_icon.h"
#include "rules_icon.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace halcyne;

namespace {

// Gives the icon set behind a QML type name, or null for other names. The tests dereference the
// result unchecked, so a type added to the pattern in viewsNameIconsTheirSetDraws() or to the data
// rows has to be added here too.
const kit::LineIconSet *setOf(const QString &type)
{
    if (type == QLatin1String("KitIcon"))
        return &kit::kitIcons;
    if (type == QLatin1String("RulesIcon"))
        return &rulesIcons;
    if (type == QLatin1String("DevicesIcon"))
        return &devices::devicesIcons;
    if (type == QLatin1String("ParentIcon"))
        return &parentIcons;
    return nullptr;
}

} // namespace

class TestLineIcons : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void viewsNameIconsTheirSetDraws()
    {
        // Each icon item written in a view, and the quoted names of its `name:` line.
        static const QRegularExpression item(QStringLiteral("\\b(KitIcon|RulesIcon|DevicesIcon|ParentIcon)\\s*\\{"));
        // Takes the rest of the line up to a semicolon, so both names of a choice such as name: on
        // ? "a" : "b" are found and checked.
        static const QRegularExpression nameLine(QStringLiteral("\\bname:\\s*([^\\n;]*)"));
        static const QRegularExpression quoted(QStringLiteral("\"([A-Za-z0-9_]+)\""));
        QStringList unknown;
        int checked = 0;
        QDirIterator files(QStringLiteral(HALCYNE_APP_DIR), {QStringLiteral("*.qml")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = item.globalMatch(text); m.hasNext();) {
                const auto found = m.next();
                qsizetype end = found.capturedEnd();
                // Starts just behind the opening brace at depth 1 and stops just past the matching
                // closing one, or at the end of the text. Counting is needed because an icon's
                // block can contain braces of its own, where a search for the next closing brace
                // would cut it short.
                for (int depth = 1; depth > 0 && end < text.size(); ++end)
                    depth += text[end] == u'{' ? 1 : text[end] == u'}' ? -1 : 0;
                const QString block = text.mid(found.capturedEnd(), end - found.capturedEnd());
                for (auto n = nameLine.globalMatch(block); n.hasNext();) {
                    const QString line = n.next().captured(1);
                    for (auto q = quoted.globalMatch(line); q.hasNext();) {
                        const QString name = q.next().captured(1);
                        if (name.startsWith(u'_')) // a suffix joined to a name ("_filled")
                            continue;
                        ++checked;
                        if (!kit::LineIcon::knows(*setOf(found.captured(1)), name))
                            unknown << QStringLiteral("%1 \"%2\" in %3").arg(found.captured(1), name, file.fileName());
                    }
                }
            }
        }
        // A wrong folder or a pattern that matches nothing would leave the list of unknown names
        // empty and pass, so a minimum number of checked names is required.
        QVERIFY(checked > 20);
        // The names were collected rather than failed one by one, so a single run reports them
        // all.
        QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QStringLiteral("\n"))));
    }

    void setsTellTheirNames_data()
    {
        // Several names appear under two sets with opposite answers, which shows that the sets do
        // not share names: check_rounded is known to the kit but not to the rules, more_vert to
        // the devices but not to the parent set.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::newRow("kit, from the table") << "KitIcon" << "support_agent" << true;
        QTest::newRow("kit, by how it starts") << "KitIcon" << "check_rounded" << true;
        QTest::newRow("kit, unknown") << "KitIcon" << "no_such_icon" << false;
        QTest::newRow("rules") << "RulesIcon" << "remove_circle" << true;
        QTest::newRow("rules, unknown") << "RulesIcon" << "check_rounded" << false;
        QTest::newRow("devices") << "DevicesIcon" << "more_vert" << true;
        QTest::newRow("devices, unknown") << "DevicesIcon" << "mosaic" << false;
        QTest::newRow("parent, filled") << "ParentIcon" << "mosaic_filled" << true;
        QTest::newRow("parent, unknown") << "ParentIcon" << "more_vert" << false;
    }

    void setsTellTheirNames()
    {
        QFETCH(QString, type);
        QFETCH(QString, name);
        QFETCH(bool, known);
        QCOMPARE(kit::LineIcon::knows(*setOf(type), name), known);
    }
};

QTEST_MAIN(TestLineIcons)
#include "test_line_icons.moc"
