/*
 * Checks in one fixed time zone how TimeStamp formats a Unix time, which values it takes as valid,
 * and how it turns fields of local time back into a Unix time. Qt Test calls initTestCase() first,
 * and the expected hours below hold only in the zone that it sets.
 */
#include "foundation/TimeStamp.h"

#include <QTest>

#include <ctime>

class TimeStampTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // One hour east of Greenwich, two in summer.
        qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
        // Makes the C library take up the changed TZ at once.
        tzset();
    }

    void formats()
    {
        // The index is cast to TimeStamp::Format, so the order must follow that enumeration.
        const QStringList expected = {"21/12/2026",
                                      "2026/12/21",
                                      "17:32",
                                      "17:32:57",
                                      "21 Dec 2026 17::32::57 (Mon)",
                                      "21/12/2026 17:32",
                                      "2026/12/21 17:32",
                                      "21_12_26",
                                      "Dec 21 17:32",
                                      "Unknown"};
        // 16:32:57 UTC, one hour less than the winter time expected above.
        const TimeStamp stamp(1797870777);
        for (int format = 0; format < expected.size(); ++format) {
            QCOMPARE(stamp.toString(TimeStamp::Format(format)), expected[format]);
            QCOMPARE(TimeStamp().toString(TimeStamp::Format(format)), "Unknown");
        }
        QCOMPARE(stamp.toString(Qt::ISODate), "2026-12-21T17:32:57");
    }

    void isValidFromTheEpochOn()
    {
        QCOMPARE(TimeStamp(0).toString(TimeStamp::DATE), "01/01/1970");
        QCOMPARE(TimeStamp(0).hours(), 1);
        QCOMPARE(TimeStamp(-1).year(), 0);
        QVERIFY(TimeStamp() == TimeStamp(-1) && TimeStamp() < TimeStamp(0) &&
                TimeStamp::now() > TimeStamp(0));
    }

    void isBuiltFromFields_data()
    {
        // The time is noon on the local clock: 11:00 UTC in winter, 10:00 in summer. February 31
        // runs on three days past the 28th to March 3, and an unknown month counts as January.
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("utc");
        QTest::newRow("winter") << 2026 << "dec" << 21 << "2026-12-21T11:00:00Z";
        QTest::newRow("daylight saving") << 2026 << "JUL" << 1 << "2026-07-01T10:00:00Z";
        QTest::newRow("beyond 32 bits") << 2100 << "Jan" << 1 << "2100-01-01T11:00:00Z";
        QTest::newRow("day out of range") << 2026 << "Feb" << 31 << "2026-03-03T11:00:00Z";
        QTest::newRow("unknown month") << 2026 << "Smarch" << 5 << "2026-01-05T11:00:00Z";
    }

    void isBuiltFromFields()
    {
        QFETCH(int, year);
        QFETCH(QString, month);
        QFETCH(int, day);
        QFETCH(QString, utc);
        const QDateTime expected = QDateTime::fromString(utc, Qt::ISODate);

        TimeStamp stamp;
        QVERIFY(stamp.setYear(year).setMonth(month).setDay(day).setHours(12).makeTime());
        QCOMPARE(stamp.unixTime(), expected.toSecsSinceEpoch());
        QCOMPARE(QDate(stamp.year(), stamp.month(), stamp.day()), expected.date());
    }

    void changingOneFieldKeepsTheOthers()
    {
        TimeStamp stamp(1797870777);
        // The wall clock stays at 17:32:57 although July is two hours ahead of UTC, so the instant
        // becomes 15:32:57 UTC.
        QVERIFY(stamp.setMonth(7).makeTime());
        QCOMPARE(stamp.toString(Qt::ISODate), "2026-07-21T17:32:57");
    }
};

QTEST_GUILESS_MAIN(TimeStampTest)
#include "TimeStampTest.moc"
