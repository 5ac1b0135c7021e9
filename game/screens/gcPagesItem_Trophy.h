#pragma once
// One cell of the trophy screen: the trophy named by its "trophy" property,
// with its title, description and bonus, and the earned or the not-yet
// picture. It follows the trophy list, so a trophy earned while the screen
// is open turns over at once.

#include "engine/gui/KCPagesItem.h"

#include <string>

namespace nonograms {

class G_TROPHY;
class gcTrophyList;

class gcPagesItem_Trophy : public KAD::KCPagesItem {
public:
    static constexpr int NOT_EARNED_PICTURE = 0;
    static constexpr int EARNED_PICTURE = 1;
    static constexpr int TITLE_LABEL = 2;
    static constexpr int DESCRIPTION_LABEL = 3;
    static constexpr int BONUS_LABEL = 4;

    // Listens to the list for the item's lifetime.
    explicit gcPagesItem_Trophy(gcTrophyList* trophies);
    ~gcPagesItem_Trophy() override;

    void open() override;
    void itemEvent() override { showEarned(); }

    std::string trophyName() const;
    // The trophy shown, null when the name is unknown.
    const G_TROPHY* trophy() const;

private:
    void writeTexts();
    void showEarned();
    void onTrophyEarned(const G_TROPHY& trophy);

    gcTrophyList* trophies_;
};

}  // namespace nonograms
