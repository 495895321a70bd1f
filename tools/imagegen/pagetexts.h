#pragma once

// The words on the text pictures of the pack: long pages (help, product
// introduction, new products, privacy statement) and the full-screen step
// pages (help steps and the disc instructions before a test).
#include <QString>

// A long page in a small mark-up, one block per line:
//   "# title", "~ subtitle", "## section heading", "- bullet", "> note",
//   any other line a paragraph. `lang` is empty for Chinese, else the
// picture's language suffix ("en", "de"). Empty for an unknown page or a
// language the page has no text in.
QString longPageSource(const QString& id, const QString& lang);

struct StepPage
{
    QString glyph;  // pictogram of the step
    QString badge;  // step number in the badge
    QString title;  // first-language title
    QString text;   // first-language instruction
    QString title2; // second-language title, empty on a one-language page
    QString text2;
    QString footer; // page number, empty where none is drawn
};

// A step page; a page with an empty glyph is unknown.
StepPage stepPage(const QString& id);
