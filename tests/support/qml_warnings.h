#pragma once

// Makes every warning fail the running test, except the offscreen platform's notes
// about window features it does not have.

#include <QRegularExpression>
#include <QTest>

namespace halcyne::test {

inline void failOnWarnings()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral(
        "^(?!This plugin does not support|QStandardPaths: XDG_RUNTIME_DIR).*")));
}

} // namespace halcyne::test
