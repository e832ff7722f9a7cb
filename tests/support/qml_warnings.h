#pragma once

// Makes every warning fail the running test, except the offscreen platform's notes
// about window features it does not have, and Qt's own note when a list's model is
// reset while a delegate of the old rows is still being made (the list drops that
// delegate; nothing of the app's is wrong).

#include <QRegularExpression>
#include <QTest>

namespace halcyne::test {

inline void failOnWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(
        "^(?!This plugin does not support|QStandardPaths: XDG_RUNTIME_DIR|DelegateModel::cancel: index out range).*")));
}

} // namespace halcyne::test
