#include "records/setting_fault.h"

#include "records/libpq_calls.h"

#include <QRegularExpression>
#include <QUrl>

namespace sansu {
namespace {

QString At(qsizetype index) { return QString::number(index + 1); }

bool KnownKeyword(const QString& word);

// "the parameter sslmode at character 9": a keyword of libpq's is named, any other word only placed.
QString Placed(const char* what, const QString& word, qsizetype index)
{
    return KnownKeyword(word) ? QStringLiteral("the %1 %2 at character %3").arg(QLatin1String(what), word, At(index))
                              : QStringLiteral("the %1 at character %2").arg(QLatin1String(what), At(index));
}

// A keyword libpq knows: asked of libpq itself with an empty value. Only
// a plain word is tried (anything else cannot be a keyword).
bool KnownKeyword(const QString& word)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z_]+$"));
    const LibPq* pq = LoadLibPq();
    if (!pq || !plain.match(word).hasMatch())
        return false;
    char* error = nullptr;
    PQconninfoOption* parsed = pq->conninfoParse((word + QStringLiteral("=''")).toUtf8().constData(), &error);
    pq->freemem(error);
    if (parsed)
        pq->conninfoFree(parsed);
    return parsed != nullptr;
}

bool IsBlank(QChar c) { return c == QLatin1Char(' ') || (c >= QLatin1Char('\t') && c <= QLatin1Char('\r')); }

// keyword=value pairs, read as libpq reads them.
QString PairsFault(const QString& s)
{
    qsizetype i = 0;
    const qsizetype n = s.size();
    while (i < n) {
        while (i < n && IsBlank(s[i]))
            ++i;
        if (i == n)
            break;
        const qsizetype wordAt = i;
        while (i < n && s[i] != QLatin1Char('=') && !IsBlank(s[i]))
            ++i;
        const QString word = s.mid(wordAt, i - wordAt);
        while (i < n && IsBlank(s[i]))
            ++i;
        if (i == n || s[i] != QLatin1Char('='))
            return Placed("word", word, wordAt) + QStringLiteral(" has no '=' after it");
        ++i;
        while (i < n && IsBlank(s[i]))
            ++i;
        if (i < n && s[i] == QLatin1Char('\'')) {
            const qsizetype quoteAt = i++;
            for (;; ++i) {
                if (i >= n)
                    return QStringLiteral("the quote at character %1 is not closed").arg(At(quoteAt));
                if (s[i] == QLatin1Char('\\'))
                    ++i;
                else if (s[i] == QLatin1Char('\''))
                    break;
            }
            ++i;
        } else {
            for (; i < n && !IsBlank(s[i]); ++i)
                if (s[i] == QLatin1Char('\\'))
                    ++i;
        }
        if (!KnownKeyword(word))
            return QStringLiteral("the keyword at character %1 is not one libpq knows").arg(At(wordAt));
    }
    return {};
}

// A piece of a URI, percent-decoded as libpq does it: %XX, never %00.
QString DecodingFault(const QString& s, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i) {
        if (s[i] != QLatin1Char('%'))
            continue;
        bool ok = false;
        const int byte = i + 2 < to ? s.mid(i + 1, 2).toInt(&ok, 16) : 0;
        if (!ok || s[i + 1] == QLatin1Char('+') || s[i + 1] == QLatin1Char('-'))
            return QStringLiteral("the '%' at character %1 is not followed by two hexadecimal digits").arg(At(i));
        if (byte == 0)
            return QStringLiteral("the '%' at character %1 stands for a zero byte").arg(At(i));
        i += 2;
    }
    return {};
}

QString QueryFault(const QString& s, qsizetype from)
{
    qsizetype i = from;
    const qsizetype n = s.size();
    while (i < n) {
        const qsizetype paramAt = i;
        qsizetype equals = -1;
        for (; i < n && s[i] != QLatin1Char('&'); ++i) {
            if (s[i] != QLatin1Char('='))
                continue;
            if (equals >= 0)
                return Placed("parameter", s.mid(paramAt, equals - paramAt), paramAt)
                     + QStringLiteral(" has a second '='");
            equals = i;
        }
        if (equals < 0)
            return Placed("parameter", s.mid(paramAt, i - paramAt), paramAt) + QStringLiteral(" has no '='");
        for (const QString& fault : {DecodingFault(s, paramAt, equals), DecodingFault(s, equals + 1, i)})
            if (!fault.isEmpty())
                return fault;
        const QString keyword = QUrl::fromPercentEncoding(s.mid(paramAt, equals - paramAt).toUtf8());
        if (keyword != QLatin1String("ssl") && !KnownKeyword(keyword))
            return QStringLiteral("the parameter at character %1 is not one libpq knows").arg(At(paramAt));
        if (i < n)
            ++i; // the '&'
    }
    return {};
}

// postgresql://user:password@host:port,host:port/dbname?keyword=value&...
QString UriFault(const QString& s, qsizetype start)
{
    const qsizetype n = s.size();
    qsizetype i = start;
    while (i < n && s[i] != QLatin1Char('@') && s[i] != QLatin1Char('/'))
        ++i;
    if (i < n && s[i] == QLatin1Char('@')) {
        if (const QString fault = DecodingFault(s, start, i); !fault.isEmpty())
            return fault;
        start = i + 1;
    }
    i = start;
    const auto endsHost = [&s](qsizetype k) {
        const QChar c = s[k];
        return c == QLatin1Char(':') || c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char(',');
    };
    do {
        if (i < n && s[i] == QLatin1Char(','))
            ++i;
        const qsizetype hostAt = i;
        if (i < n && s[i] == QLatin1Char('[')) {
            while (i < n && s[i] != QLatin1Char(']'))
                ++i;
            if (i == n)
                return QStringLiteral("the '[' at character %1 has no ']'").arg(At(hostAt));
            if (i == hostAt + 1)
                return QStringLiteral("the brackets at character %1 hold no address").arg(At(hostAt));
            ++i;
            if (i < n && !endsHost(i))
                return QStringLiteral("character %1 cannot follow an address in brackets").arg(At(i));
        } else {
            while (i < n && !endsHost(i))
                ++i;
        }
        if (const QString fault = DecodingFault(s, hostAt, i); !fault.isEmpty())
            return fault;
        if (i < n && s[i] == QLatin1Char(':')) {
            const qsizetype portAt = ++i;
            while (i < n && s[i] != QLatin1Char('/') && s[i] != QLatin1Char('?') && s[i] != QLatin1Char(','))
                ++i;
            if (const QString fault = DecodingFault(s, portAt, i); !fault.isEmpty())
                return fault;
        }
    } while (i < n && s[i] == QLatin1Char(','));
    if (i < n && s[i] == QLatin1Char('/')) {
        const qsizetype nameAt = ++i;
        while (i < n && s[i] != QLatin1Char('?'))
            ++i;
        if (const QString fault = DecodingFault(s, nameAt, i); !fault.isEmpty())
            return fault;
    }
    return i < n ? QueryFault(s, i + 1) : QString();
}

} // namespace

QString SettingFault(const QString& setting)
{
    for (const QLatin1String prefix : {QLatin1String("postgresql://"), QLatin1String("postgres://")})
        if (setting.startsWith(prefix))
            return UriFault(setting, prefix.size());
    return PairsFault(setting);
}

} // namespace sansu
