#include "widgets/mnemonics.h"

#include <QAction>
#include <QHash>
#include <QMenu>
#include <functional>

int mnemonicAt(const QString& caption) {
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;  // "&&" is a plain ampersand
            continue;
        }
        return i + 1;
    }
    return -1;
}

namespace {

// The places a caption may take, word starts first, each character once.
QList<int> places(const QString& caption, const QString& taken) {
    QList<int> starts, others;
    QString seen;
    for (int i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i].toLower();
        if (!caption[i].isLetterOrNumber() || taken.contains(c) || seen.contains(c))
            continue;
        seen += c;
        if (i == 0 || !caption[i - 1].isLetterOrNumber())
            starts.append(i);
        else
            others.append(i);
    }
    return starts + others;
}

}  // namespace

QList<int> matchMnemonics(const QStringList& captions, const QString& taken) {
    QList<int> chosen(captions.size(), -1);
    QString used = taken;
    for (int k = 0; k < captions.size(); ++k) {
        if (const int at = mnemonicAt(captions[k]); at >= 0) {
            chosen[k] = at;
            used += captions[k][at].toLower();
        }
    }
    // Each caption in turn takes a free place, moving an earlier caption to another of its
    // places where that frees the character (an augmenting path).
    QHash<QChar, int> owner;
    std::function<bool(int, QString&)> place = [&](int k, QString& visited) {
        // A free place first, in the caption's order of preference.
        for (int i : places(captions[k], used)) {
            const QChar c = captions[k][i].toLower();
            if (!owner.contains(c) && !visited.contains(c)) {
                visited += c;
                owner[c] = k;
                chosen[k] = i;
                return true;
            }
        }
        for (int i : places(captions[k], used)) {
            const QChar c = captions[k][i].toLower();
            if (visited.contains(c))
                continue;
            visited += c;
            if (!owner.contains(c) || place(owner[c], visited)) {
                owner[c] = k;
                chosen[k] = i;
                return true;
            }
        }
        return false;
    };
    for (int k = 0; k < captions.size(); ++k) {
        if (chosen[k] >= 0)
            continue;
        QString visited;
        place(k, visited);
    }
    return chosen;
}

QList<QList<int>> chooseMnemonics(const QStringList& shared, const QList<QStringList>& pages,
                                  const QList<bool>& mustFit, const QString& taken) {
    const auto fits = [&](const QString& used) {
        for (int p = 0; p < pages.size(); ++p)
            if (mustFit.value(p) && matchMnemonics(pages[p], used).contains(-1))
                return false;
        return true;
    };
    // The shared captions one by one, each trying its places in order, keeping the first choice
    // after which every page can still be served. Where no such choice exists for all of them
    // (or the search grows too long), a caption may go without.
    QList<int> chosen(shared.size(), -1);
    int budget = 2000;
    std::function<bool(int, const QString&, bool)> choose = [&](int k, const QString& used,
                                                                bool allowNone) {
        if (k == shared.size())
            return true;
        QList<int> options = places(shared[k], used);
        if (const int at = mnemonicAt(shared[k]); at >= 0)
            options = {at};
        for (int i : options) {
            if (--budget < 0)
                return false;
            const QString next = used + shared[k][i].toLower();
            if (fits(next) && choose(k + 1, next, allowNone)) {
                chosen[k] = i;
                return true;
            }
        }
        chosen[k] = -1;
        return allowNone && choose(k + 1, used, allowNone);
    };
    if (!choose(0, taken, false)) {
        budget = 2000;
        choose(0, taken, true);
    }
    QString used = taken;
    for (int k = 0; k < shared.size(); ++k)
        if (chosen[k] >= 0)
            used += shared[k][chosen[k]].toLower();
    QList<QList<int>> result{chosen};
    for (const QStringList& page : pages)
        result.append(matchMnemonics(page, used));
    return result;
}

QString marked(const QString& caption, int place) {
    if (place < 0 || mnemonicAt(caption) == place)
        return caption;
    QString text = caption;
    text.insert(place, QLatin1Char('&'));
    return text;
}

void giveMnemonics(const QList<QAction*>& actions) {
    QList<QAction*> entries;
    QStringList texts;
    for (QAction* action : actions) {
        if (action->isSeparator() || action->menu())
            continue;
        entries.append(action);
        texts.append(action->text());
    }
    const QList<int> chosen = matchMnemonics(texts, QString());
    for (int k = 0; k < entries.size(); ++k)
        entries[k]->setText(marked(texts[k], chosen[k]));
}
