/*
 * Checks the rules that decide whether a typed parent secret, a PIN or a time-based unlock code,
 * is accepted, found wrong or refused during a lock-out. The tests build up in layers: Base32
 * decoding and byte comparison, then PIN records and unlock codes judged on their own, then
 * judgeParentSecret, which combines them with a stored failure counter and lock end. Fixed
 * published vectors anchor the cryptographic results, so an error in the implementation can't hide
 * behind itself. Time is passed in as an argument, which lets the lock-out tests step over period
 * and lock boundaries without waiting.
 */
#include "agent/secrets/parent_secret_checks.h"

#include <QTest>

using namespace halcyne;

namespace {

// RFC 6238's SHA-1 test secret "12345678901234567890".
const QString kRfcSecret = QStringLiteral("GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ");

using J = SecretJson;

// Builds a well-formed PIN record. The iteration count stays a JSON number and both byte strings
// become Base64 text; the malformed-record rows below break these types one by one.
J pinRecord(const QByteArray &salt, int iterations, const QByteArray &hash)
{
    return J{{"iter", iterations}, {"salt", salt.toBase64().toStdString()}, {"hash", hash.toBase64().toStdString()}};
}

// The unlock parameters with the RFC secret plus the given members (JSON text).
QByteArray unlockParameters(const char *extra = "")
{
    // The secret goes into the JSON text unescaped, which works because Base32 text holds no
    // quotes or backslashes.
    QByteArray text = "{\"totp\":\"" + kRfcSecret.toLatin1() + "\"";
    // The extra text is one or more complete members without a leading comma: "step":30 gives
    // {"totp":"...","step":30}. An empty string must add no comma, or the JSON would be invalid.
    if (*extra)
        text += QByteArray(",") + extra;
    return text + "}";
}

J parse(const QByteArray &text)
{
    return J::parse(text.toStdString());
}

// Uses at(), so a state without the counter makes the test fail with an exception instead of
// passing for some default count.
qint64 failuresOf(const J &state)
{
    return state.at("pin_failures").get<qint64>();
}

QDateTime at(qint64 unixSeconds)
{
    return QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC);
}

// PIN "2468" with 1000 iterations of PBKDF2-HMAC-SHA256 over the salt "family-salt".
const QByteArray kPinSalt = "family-salt";
// Belongs together with kPinSalt and the 1000 iterations given to pinRecord. Changing any of the
// three makes "2468" a wrong PIN in the lock-out tests.
QByteArray pinHashOf2468()
{
    return QByteArray::fromHex("f103f1b7730bca682fc74e50fede105640dec4cef1d4465224e1c37dcae6e8c8");
}

} // namespace

// Qt Test runs the private slots in order and calls a test once for each row its _data slot adds.
// The class has no data members, so no test depends on what another left behind.
class TestParentSecretChecks : public QObject {
    Q_OBJECT

private slots:
    void base32Decodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // RFC 4648, section 10.
        QTest::newRow("empty") << QString() << QByteArray();
        // M is 12 (01100) and Y is 24 (11000). The first eight of those ten bits, 01100110, are
        // 0x66 or "f", and the two bits left over are dropped.
        QTest::newRow("f") << QStringLiteral("MY======") << QByteArray("f");
        QTest::newRow("fo") << QStringLiteral("MZXQ====") << QByteArray("fo");
        // Five characters carry 25 bits: three whole bytes and one spare bit. The rows around this
        // one cover the other possible lengths of the last group.
        QTest::newRow("foo") << QStringLiteral("MZXW6===") << QByteArray("foo");
        QTest::newRow("foob") << QStringLiteral("MZXW6YQ=") << QByteArray("foob");
        QTest::newRow("fooba") << QStringLiteral("MZXW6YTB") << QByteArray("fooba");
        QTest::newRow("foobar") << QStringLiteral("MZXW6YTBOI======") << QByteArray("foobar");
        // Covers two tolerances at once: letters in either case, and a last group without its "="
        // signs.
        QTest::newRow("lower case, no padding") << QStringLiteral("mzxw6ytboi") << QByteArray("foobar");
        // 32 characters of 5 bits make exactly 20 bytes, so this secret needs no padding.
        QTest::newRow("rfc 6238 secret") << kRfcSecret << QByteArray("12345678901234567890");
    }
    void base32Decodes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(decodeBase32(text), bytes);
    }

    void base32RefusesCharactersOutsideItsAlphabet()
    {
        // The alphabet is A to Z and 2 to 7, so the digit 1 is refused, not read as a similar
        // letter.
        QVERIFY_THROWS_EXCEPTION(UnlockParametersError, decodeBase32(QStringLiteral("MZXW1")));
        // A space inside a secret is an error here, while checkUnlockCode ignores spaces in a
        // typed code.
        QVERIFY_THROWS_EXCEPTION(UnlockParametersError, decodeBase32(QStringLiteral("MZ W6")));
        QVERIFY_THROWS_EXCEPTION(UnlockParametersError, decodeBase32(QStringLiteral("MZ\u00c9W")));
    }

    // The rows fix the result of the comparison, not its running time. Differences at the first
    // and the last byte are both covered, so a loop that skips either end fails.
    void constantTimeEquality_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("same") << QByteArray("abc") << QByteArray("abc") << true;
        QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
        QTest::newRow("last byte") << QByteArray("abc") << QByteArray("abd") << false;
        QTest::newRow("first byte") << QByteArray("xbc") << QByteArray("abc") << false;
        // Every byte of the shorter value matches, so only the length tells the two apart.
        QTest::newRow("prefix") << QByteArray("ab") << QByteArray("abc") << false;
        // The explicit length 1 keeps the zero byte; without it the second value would be empty
        // and the row would test lengths again. The two bytes differ in the top bit alone.
        QTest::newRow("high bit") << QByteArray("\x80", 1) << QByteArray("\x00", 1) << false;
    }
    void constantTimeEquality()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, equal);
        QCOMPARE(equalBytesConstantTime(a, b), equal);
    }

    // Published PBKDF2-HMAC-SHA256 vectors (RFC 7914 section 11 and the widely used
    // "password"/"salt" set), first 32 bytes of the derived key.
    void pinRecordMatchesPublishedVectors_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("salt");
        QTest::addColumn<int>("iterations");
        QTest::addColumn<QByteArray>("hexKey");
        QTest::newRow("password/salt/1") << QStringLiteral("password") << QByteArray("salt") << 1
                                         << QByteArray("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
        QTest::newRow("password/salt/2") << QStringLiteral("password") << QByteArray("salt") << 2
                                         << QByteArray("ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
        QTest::newRow("password/salt/4096") << QStringLiteral("password") << QByteArray("salt") << 4096
                                            << QByteArray("c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
        QTest::newRow("rfc7914 passwd/salt/1") << QStringLiteral("passwd") << QByteArray("salt") << 1
                                               << QByteArray("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
        QTest::newRow("rfc7914 Password/NaCl/80000")
            << QStringLiteral("Password") << QByteArray("NaCl") << 80000
            << QByteArray("4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56");
    }
    void pinRecordMatchesPublishedVectors()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, salt);
        QFETCH(int, iterations);
        QFETCH(QByteArray, hexKey);
        const QByteArray key = QByteArray::fromHex(hexKey);
        QVERIFY(checkPinRecord(pinRecord(salt, iterations, key), password));

        QByteArray flipped = key;
        // Changes one bit of the last byte, for instance 0x7b to 0x7a in the first row, so a
        // comparison that stops early is caught. Writing to the copy detaches it, and key keeps
        // its value for the check below.
        flipped[31] = char(flipped[31] ^ 0x01);
        QVERIFY(!checkPinRecord(pinRecord(salt, iterations, flipped), password));
        // The right key with a count one too high must fail, which proves that the stored count is
        // really used. The first row's key, tried with 2 iterations, meets the different key of
        // the second row.
        QVERIFY(!checkPinRecord(pinRecord(salt, iterations + 1, key), password));
    }

    void pinIsComparedExactlyAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("exact") << QStringLiteral("password") << true;
        // Unlike an unlock code, a PIN is not stripped of spaces before it is checked.
        QTest::newRow("trailing space") << QStringLiteral("password ") << false;
        QTest::newRow("upper case") << QStringLiteral("PASSWORD") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void pinIsComparedExactlyAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        // The record of the "password/salt/2" vector, so only the typed text varies between rows.
        const auto record = pinRecord("salt", 2, QByteArray::fromHex(
            "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"));
        QCOMPARE(checkPinRecord(record, typed), accepted);
    }

    void malformedPinRecordIsWrong_data()
    {
        QTest::addColumn<QByteArray>("record");
        // "password"/"salt"/1 with one member broken at a time.
        QTest::newRow("not an object") << QByteArray(R"("1234")");
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("no iter") << QByteArray(R"({"salt":"c2FsdA==","hash":"Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs="})");
        QTest::newRow("iter as text")
            << QByteArray(R"({"iter":"1","salt":"c2FsdA==","hash":"Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs="})");
        QTest::newRow("iter zero")
            << QByteArray(R"({"iter":0,"salt":"c2FsdA==","hash":"Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs="})");
        QTest::newRow("iter negative")
            << QByteArray(R"({"iter":-5,"salt":"c2FsdA==","hash":"Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs="})");
        // 1e12 is far above 2147483647, the largest 32-bit int, so the count has to be
        // range-checked before it is narrowed.
        QTest::newRow("iter beyond int")
            << QByteArray(R"({"iter":1e12,"salt":"c2FsdA==","hash":"Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs="})");
        QTest::newRow("salt not base64")
            << QByteArray(R"({"iter":1,"salt":"s@lt!","hash":"Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs="})");
        QTest::newRow("hash not a text") << QByteArray(R"({"iter":1,"salt":"c2FsdA==","hash":12})");
        // These are the first four bytes of the true key, 12 0f b6 cf. A comparison over just the
        // stored length would accept them, so a short hash has to be refused as such.
        QTest::newRow("hash too short") << QByteArray(R"({"iter":1,"salt":"c2FsdA==","hash":"Eg+2zw=="})");
    }
    void malformedPinRecordIsWrong()
    {
        QFETCH(QByteArray, record);
        // The password is the right one for the intact record, so a refusal can come only from the
        // broken member. The call must return false and not throw.
        QVERIFY(!checkPinRecord(parse(record), QStringLiteral("password")));
        // The same record intact is accepted, so each row breaks exactly one thing.
        QVERIFY(checkPinRecord(
            parse(R"({"iter":1,"salt":"c2FsdA==","hash":"Eg+2z/z4syxD5yJSVsT4N6hlSMkszDVICAWYfLcL4Xs="})"),
            QStringLiteral("password")));
    }

    // RFC 6238's SHA-1 vectors are per 30 s period; with a 300 s period the same
    // counters fall at ten times those instants, and the codes are the published ones
    // (8 digits). Both ends of each period are checked.
    void unlockCodeMatchesPublishedVectors_data()
    {
        QTest::addColumn<qint64>("unixSeconds");
        QTest::addColumn<QString>("code");
        // 300 / 300 and 599 / 300 both give counter 1 in whole numbers, so this row and the next
        // must produce the same code.
        QTest::newRow("counter 1, first second") << qint64(300) << QStringLiteral("94287082");
        QTest::newRow("counter 1, last second") << qint64(599) << QStringLiteral("94287082");
        // 11111110800 / 300 = 37037036. The instant no longer fits in 32 bits, and the code starts
        // with a zero, so it has to be handled as padded text and not as a number.
        QTest::newRow("counter 37037036, first") << qint64(11111110800) << QStringLiteral("07081804");
        QTest::newRow("counter 37037036, last") << qint64(11111111099) << QStringLiteral("07081804");
        QTest::newRow("counter 37037037, first") << qint64(11111111100) << QStringLiteral("14050471");
        QTest::newRow("counter 41152263") << qint64(12345678900) << QStringLiteral("89005924");
        QTest::newRow("counter 66666666") << qint64(20000000000) << QStringLiteral("69279037");
        // 200000000000 / 300 is 666666666.67, and the fraction is cut off, not rounded up.
        QTest::newRow("counter 666666666") << qint64(200000000000) << QStringLiteral("65353130");
    }
    void unlockCodeMatchesPublishedVectors()
    {
        QFETCH(qint64, unixSeconds);
        QFETCH(QString, code);
        // The last three arguments are the number of digits, the offset in periods and the period
        // in seconds.
        QCOMPARE(computeUnlockCode(kRfcSecret, unixSeconds, 8, 0, 300), code);
        // Without "step" and "digits" the check uses the same period and length.
        QVERIFY(checkUnlockCode(parse(unlockParameters()), code, at(unixSeconds)));
    }

    void unlockCodePeriodsAndOffsets()
    {
        // 600 and 899 share counter 2, 900 starts counter 3.
        QCOMPARE(computeUnlockCode(kRfcSecret, 600, 8, 0, 300), computeUnlockCode(kRfcSecret, 899, 8, 0, 300));
        QVERIFY(computeUnlockCode(kRfcSecret, 899, 8, 0, 300) != computeUnlockCode(kRfcSecret, 900, 8, 0, 300));
        // Second 900 lies in counter 3; the offset -1 moves it to counter 2, the one second 600
        // belongs to.
        QCOMPARE(computeUnlockCode(kRfcSecret, 900, 8, -1, 300), computeUnlockCode(kRfcSecret, 600, 8, 0, 300));
        // Shorter codes are the low digits of the same value.
        QCOMPARE(computeUnlockCode(kRfcSecret, 11111111100, 6, 0, 300), QStringLiteral("050471"));
        // A zero period would divide by zero, so computeUnlockCode throws, while checkUnlockCode
        // turns the same parameters into a plain refusal in the rows below.
        QVERIFY_THROWS_EXCEPTION(UnlockParametersError, computeUnlockCode(kRfcSecret, 600, 8, 0, 0));
    }

    void unlockCodeAcceptance_data()
    {
        QTest::addColumn<QByteArray>("parameters");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        // The middle of the period, 150 seconds from either end, so the rows depend on whole
        // periods and not on a boundary.
        const qint64 now = 11111111100 + 150; // inside counter 37037037
        const QByteArray p = unlockParameters();
        QTest::newRow("current period") << p << now << QStringLiteral("14050471") << true;
        // The code of counter 37037036 still counts during counter 37037037. The acceptance window
        // is the current period and the one before it, as the next two rows show from both sides.
        QTest::newRow("previous period") << p << now << QStringLiteral("07081804") << true;
        QTest::newRow("two periods back") << p << now << computeUnlockCode(kRfcSecret, now, 8, -2, 300) << false;
        QTest::newRow("next period") << p << now << computeUnlockCode(kRfcSecret, now, 8, 1, 300) << false;
        QTest::newRow("spaces") << p << now << QStringLiteral("1405 0471") << true;
        QTest::newRow("dashes and padding") << p << now << QStringLiteral(" 14-05-04-71 ") << true;
        QTest::newRow("one digit short") << p << now << QStringLiteral("1405047") << false;
        // The first eight digits are the valid code, so extra digits must not be cut off before
        // comparing.
        QTest::newRow("one digit more") << p << now << QStringLiteral("140504711") << false;
        QTest::newRow("empty") << p << now << QString() << false;
        // 59 / 30 gives counter 1, whose eight-digit code is 94287082; its low six digits are
        // 287082.
        QTest::newRow("explicit step and digits")
            << unlockParameters(R"("step":30,"digits":6)") << qint64(59) << QStringLiteral("287082") << true;
        QTest::newRow("null step means 300") << unlockParameters(R"("step":null)") << now
                                             << QStringLiteral("14050471") << true;
        // Unusable parameters count as a wrong secret instead of failing the check.
        QTest::newRow("step zero") << unlockParameters(R"("step":0)") << now << QStringLiteral("14050471") << false;
        QTest::newRow("step negative") << unlockParameters(R"("step":-300)") << now << QStringLiteral("14050471")
                                       << false;
        QTest::newRow("step as text") << unlockParameters(R"("step":"300")") << now << QStringLiteral("14050471")
                                      << false;
        // The typed text is empty on purpose: a code of zero digits would be empty too, and the
        // two would match if that length were allowed.
        QTest::newRow("digits zero") << unlockParameters(R"("digits":0)") << now << QString() << false;
        QTest::newRow("digits huge") << unlockParameters(R"("digits":400)") << now << QStringLiteral("14050471")
                                     << false;
        QTest::newRow("no totp") << QByteArray(R"({"step":300})") << now << QStringLiteral("14050471") << false;
        QTest::newRow("totp a number") << QByteArray(R"({"totp":7})") << now << QStringLiteral("14050471") << false;
        // decodeBase32 throws on such text, yet the check has to answer false.
        QTest::newRow("totp not base32") << QByteArray(R"({"totp":"not base32!"})") << now
                                         << QStringLiteral("14050471") << false;
        // The text would be valid Base32, but a bare string has no "totp" member to read it from.
        QTest::newRow("not an object") << QByteArray(R"("GEZDGNBV")") << now << QStringLiteral("14050471") << false;
    }
    void unlockCodeAcceptance()
    {
        QFETCH(QByteArray, parameters);
        QFETCH(qint64, now);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QCOMPARE(checkUnlockCode(parse(parameters), typed, at(now)), accepted);
    }

    void lockoutTable_data()
    {
        QTest::addColumn<qint64>("failures");
        QTest::addColumn<int>("minutes");
        // The index is the number of wrong secrets. From the fifth on the minutes are 2^(n-5), so
        // 10 gives 32, and 11 would give 64 but is capped at 60.
        const int expected[] = {0, 0, 0, 0, 0, 1, 2, 4, 8, 16, 32, 60, 60};
        for (int n = 0; n <= 12; ++n)
            QTest::addRow("%d wrong", n) << qint64(n) << expected[n];
        // Doubling 65 times goes past 64 bits, so the cap has to apply before the power is
        // computed.
        QTest::newRow("70 wrong") << qint64(70) << 60;
        // The low 32 bits of 2^40 are all zero, so a count narrowed to int would read as no
        // failures and no lock-out.
        QTest::newRow("2^40 wrong") << (qint64(1) << 40) << 60;
        QTest::newRow("int64 max") << std::numeric_limits<qint64>::max() << 60;
    }
    void lockoutTable()
    {
        QFETCH(qint64, failures);
        QFETCH(int, minutes);
        QCOMPARE(lockoutMinutesAfter(failures), minutes);
    }

    // The whole lock-out cycle, on a clock the test moves.
    void lockoutCycleWithInjectedClock()
    {
        QDateTime clock = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
        const J payload{{"pin", pinRecord(kPinSalt, 1000, pinHashOf2468())}, {"unlock", parse(unlockParameters())}};
        J state{{"device_id", "dev-1"}};
        // Captures state and clock by reference, so each attempt sees the counter left by the one
        // before and the clock as last moved.
        auto attempt = [&](const QString &secret) { return judgeParentSecret(state, &payload, secret, clock); };

        for (int i = 1; i <= 4; ++i) {
            // "0000" is neither the PIN nor long enough for an eight-digit code, so it fails both
            // ways but counts as one failure.
            const auto r = attempt(QStringLiteral("0000"));
            QCOMPARE(r.verdict, ParentSecretVerdict::Wrong);
            QCOMPARE(r.failures, i);
            QVERIFY(!state.contains("pin_locked_until"));
            // Four steps of 5 seconds put the fifth attempt at 12:00:20, which is where the lock
            // end of 12:01:20 below comes from.
            clock = clock.addSecs(5);
        }
        // The fifth wrong secret locks for one minute.
        QCOMPARE(attempt(QStringLiteral("0000")).verdict, ParentSecretVerdict::Wrong);
        QCOMPARE(failuresOf(state), 5);
        QCOMPARE(state.at("pin_locked_until").get<std::string>(), "2025-03-01T12:01:20.000Z");

        // Within the minute: the right PIN, a wrong code and the right code change nothing.
        clock = clock.addSecs(30);
        // A full copy, so the comparison after the three refused attempts would notice a change to
        // any member, not just to the counter.
        const J lockedState = state;
        const auto locked = attempt(QStringLiteral("2468"));
        QCOMPARE(locked.verdict, ParentSecretVerdict::Locked);
        QCOMPARE(locked.failures, 5);
        QCOMPARE(attempt(QStringLiteral("12345678")).verdict, ParentSecretVerdict::Locked);
        QCOMPARE(attempt(computeUnlockCode(kRfcSecret, clock.toSecsSinceEpoch(), 8, 0, 300)).verdict,
                 ParentSecretVerdict::Locked);
        QVERIFY(state == lockedState);

        // The minute passes: the counter survived, so one more wrong secret locks for 2.
        clock = clock.addSecs(30);
        // The clock now stands at 12:01:20, exactly the stored end, and the attempt is judged
        // again instead of being refused.
        QCOMPARE(attempt(QStringLiteral("1111")).verdict, ParentSecretVerdict::Wrong);
        QCOMPARE(failuresOf(state), 6);
        QCOMPARE(*runningLockoutEnd(state, clock), clock.addSecs(120));
        clock = clock.addSecs(120);
        QCOMPARE(attempt(QStringLiteral("1111")).verdict, ParentSecretVerdict::Wrong);
        // The seventh wrong secret in a row doubles the lock-out once more, to 4 minutes.
        QCOMPARE(*runningLockoutEnd(state, clock), clock.addSecs(240));

        // Once that lock-out has ended a valid unlock code gets through and resets all.
        clock = clock.addSecs(240);
        // Computed only after the clock has moved, since a code from before the wait could have
        // fallen out of the accepted window.
        const QString code = computeUnlockCode(kRfcSecret, clock.toSecsSinceEpoch(), 8, 0, 300);
        QCOMPARE(attempt(code.left(4) + QLatin1Char(' ') + code.mid(4)).verdict, ParentSecretVerdict::Accepted);
        QCOMPARE(failuresOf(state), 0);
        QVERIFY(!state.contains("pin_locked_until"));
        // Accepting a secret resets the lock-out members only; whatever else the state holds must
        // survive.
        QCOMPARE(state.at("device_id").get<std::string>(), "dev-1");
        QCOMPARE(attempt(QStringLiteral("2468")).verdict, ParentSecretVerdict::Accepted);
    }

    void correctPinAcceptedOnceTheLockEnds()
    {
        const QDateTime now = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
        const J payload{{"pin", pinRecord(kPinSalt, 1000, pinHashOf2468())}};
        // Seven failures go with 4 minutes in the table, so the stored end 240 seconds ahead is
        // what a real seventh failure would leave.
        J state{{"pin_failures", 7}, {"pin_locked_until", formatStoredUtcTime(now.addSecs(240)).toStdString()}};
        // One second before the end even the right PIN is refused. The refusal leaves the state
        // alone, so the next call can go on with it.
        QCOMPARE(judgeParentSecret(state, &payload, QStringLiteral("2468"), now.addSecs(239)).verdict,
                 ParentSecretVerdict::Locked);
        // The end itself is no longer inside the lock-out.
        QCOMPARE(judgeParentSecret(state, &payload, QStringLiteral("2468"), now.addSecs(240)).verdict,
                 ParentSecretVerdict::Accepted);
        QCOMPARE(failuresOf(state), 0);
    }

    void storedCounterOfAnySizeNeverOverflows_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<qint64>("after");
        // 9007199254740991, the largest value up to which a double holds each whole number
        // exactly.
        constexpr qint64 kCap = (qint64(1) << 53) - 1;
        QTest::newRow("absent") << QByteArray() << qint64(1);
        // A counter of the wrong type starts again from zero: the text "9" is not read as nine, so
        // this failure is the first.
        QTest::newRow("text") << QByteArray(R"("9")") << qint64(1);
        QTest::newRow("negative") << QByteArray("-40") << qint64(1);
        // The fraction is dropped before counting: 6.7 becomes 6, and this failure makes it 7.
        QTest::newRow("fraction") << QByteArray("6.7") << qint64(7);
        QTest::newRow("hundreds") << QByteArray("500") << qint64(501);
        // Huge counts saturate at 2^53-1 (still exact as a JSON number), and stay locked.
        QTest::newRow("2^53") << QByteArray("9007199254740992") << kCap;
        // 9007199254740989 + 1 is still one below the cap, so saturation must not set in early.
        QTest::newRow("just below the cap") << QByteArray("9007199254740989") << kCap - 1;
        // Beyond the range of qint64; a plain conversion would turn it into -1, and the lock-out
        // would be lost.
        QTest::newRow("2^64-1") << QByteArray("18446744073709551615") << kCap;
        QTest::newRow("1e300") << QByteArray("1e300") << kCap;
    }
    void storedCounterOfAnySizeNeverOverflows()
    {
        QFETCH(QByteArray, stored);
        QFETCH(qint64, after);
        const QDateTime now = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
        const J payload{{"pin", pinRecord(kPinSalt, 1000, pinHashOf2468())}};
        J state = J::object();
        if (!stored.isEmpty())
            state["pin_failures"] = parse(stored);
        const auto r = judgeParentSecret(state, &payload, QStringLiteral("0000"), now);
        QCOMPARE(r.verdict, ParentSecretVerdict::Wrong);
        QCOMPARE(r.failures, after);
        QCOMPARE(failuresOf(state), after);
        // Rows that end at 1 failure set no lock, and then there is no end to dereference. With 7
        // failures the end lies 4 * 60 = 240 seconds after now.
        if (const int minutes = lockoutMinutesAfter(after); minutes > 0)
            QCOMPARE(*runningLockoutEnd(state, now), now.addSecs(minutes * 60));
    }

    void withoutPolicyEverySecretIsWrong()
    {
        J state = J::object();
        // The real clock will do here, as only the verdict and the counter are checked. A null
        // payload means there is no policy to compare with, but the attempt is still counted.
        const auto r = judgeParentSecret(state, nullptr, QStringLiteral("2468"), QDateTime::currentDateTimeUtc());
        QCOMPARE(r.verdict, ParentSecretVerdict::Wrong);
        QCOMPARE(failuresOf(state), 1);
    }

    void malformedRecordsCountAsWrongAndCodeStillWorks()
    {
        // The first second of counter 37037037, whose code 14050471 is used below.
        const QDateTime now = at(11111111100);
        J state = J::object();
        const J broken = parse(R"({"pin":"2468","unlock":{"totp":7,"step":0}})");
        // Adds one failure to the shared state, well under the five that lock, so the next attempt
        // is still judged.
        QCOMPARE(judgeParentSecret(state, &broken, QStringLiteral("2468"), now).verdict, ParentSecretVerdict::Wrong);

        // Only the PIN record is broken here; it must not keep the valid unlock parameters beside
        // it from being tried.
        const J brokenPin{{"pin", parse(R"({"iter":"x"})")}, {"unlock", parse(unlockParameters())}};
        QCOMPARE(judgeParentSecret(state, &brokenPin, QStringLiteral("14050471"), now).verdict,
                 ParentSecretVerdict::Accepted);
    }
};

// Runs on a core application without a GUI, as nothing here needs a window. The .moc include after
// it supplies the meta-object code for a Q_OBJECT class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestParentSecretChecks)
#include "test_parent_secret_checks.moc"
