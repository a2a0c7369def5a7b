#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QWidget;

// Alt mnemonics (the character after '&' in a caption) chosen so that no two captions in view at
// once share one.

// Where the caption's mnemonic stands (the character after a single '&'), or -1.
int mnemonicAt(const QString& caption);

// The place of the character each caption takes as its mnemonic, or -1 for none: characters not
// in `taken`, no two alike, as many captions served as the free characters allow. A caption
// prefers the first letter of a word, then the first free character. A caption that has one
// already keeps it.
QList<int> matchMnemonics(const QStringList& captions, const QString& taken);

// Mnemonics for captions always in view (`shared`) and for pages of which one is in view at a
// time: the shared ones are chosen so that every page of `mustFit` can still give each of its
// captions one of its own. Returns the places for `shared`, then for each page.
QList<QList<int>> chooseMnemonics(const QStringList& shared, const QList<QStringList>& pages,
                                  const QList<bool>& mustFit, const QString& taken = QString());

// `caption` with '&' before the character at `place` (unchanged for -1).
QString marked(const QString& caption, int place);

// The entries of a menu, each with a mnemonic of its own (separators and submenus aside).
void giveMnemonics(const QList<QAction*>& actions);
