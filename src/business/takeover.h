// The magazine article shown before the first event of a new game with a
// preset promotion.
#pragma once

#include <string>
#include <vector>

namespace bn {

// One line of the article body and how it is drawn.
struct ArticleLine {
    enum Kind { Body, Separator, Byline };
    Kind kind;
    std::string text;
};

// The article of the promotion in play ("ECW", "WWF" or "WCW"), with the
// promoter's name and the January pay-per-view filled in; empty for any
// other promotion.
std::vector<ArticleLine> TakeoverArticleLines();

// Draws the article and waits for NEXT.
void TakeoverArticle();

}  // namespace bn
