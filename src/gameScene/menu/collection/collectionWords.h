#pragma once

#include <cstddef>

#include "gameScene/shared/menuKit/words.h"

namespace fivefold::collectionWords {

// The captions that the collection pages lay out with numbers or names in them. The confirming captions say what a
// rule takes away.
// The names of items and currencies ("{}" after the card's or possession's name) come from the catalogue.
constexpr Words sellCard{"賣出 {}？\n換得一個{}。", "卖出 {}？\n换得一个{}。", "Sell {}?\nYou get one {} for it."};
constexpr Words sellCardWithPossession{"\n它裝備的附身也會一起賣掉。", "\n它装备的附身也会一起卖掉。",
                                       "\nThe possession it wears goes with it."};
constexpr Words sellFor{"賣出 {}，得到 {} {}？", "卖出 {}，得到 {} {}？", "Sell {} for {} {}?"};
constexpr Words inTeam{"這張卡在隊伍中，不能賣出。", "这张卡在队伍中，不能卖出。",
                       "This card stands in a team and cannot be sold."};
constexpr Words fragmentsOwned{"擁有碎片", "拥有碎片", "Fragments owned"};
constexpr Words fragmentsNeeded{"合成需要", "合成需要", "Needed"};

}  // namespace fivefold::collectionWords

namespace fivefold::collectionWords {

constexpr Words equipOver{"裝備 {}？\n目前裝備的 {} 會消失，不會回到背包。",
                          "装备 {}？\n目前装备的 {} 会消失，不会回到背包。",
                          "Equip {}?\nThe {} it wears now is used up: it does not go back to the box."};
constexpr Words equip{"裝備 {}？", "装备 {}？", "Equip {}?"};
constexpr Words takeOff{"花 100 {}卸下 {}，放回背包？", "花 100 {}卸下 {}，放回背包？",
                        "Pay 100 {} to take {} off into the box?"};
constexpr Words takeOffSoul{"花 1 {}卸下 {}，放回背包？", "花 1 {}卸下 {}，放回背包？",
                            "Pay 1 {} to take {} off into the box?"};
constexpr Words tooFewSoul{"{}不足。", "{}不足。", "You need 1 {} for that."};

}  // namespace fivefold::collectionWords

namespace fivefold::collectionWords {

constexpr Words experienceNow{"現在經驗：", "现在经验：", "Exp Now:"};
constexpr Words experienceNext{"下一級經驗：", "下一级经验：", "Next Lv Exp:"};
constexpr Words upTimesFull{"強化次數已滿，加成素材不能再用。", "强化次数已满，加成素材不能再用。",
                            "This card has been raised all it can: bonus items give it nothing more."};
constexpr Words strengthened{"強化成功！", "强化成功！", "Strengthened!"};
constexpr Words boxEmpty{"這裡還沒有東西", "这里还没有东西", "Nothing here yet"};

}  // namespace fivefold::collectionWords
