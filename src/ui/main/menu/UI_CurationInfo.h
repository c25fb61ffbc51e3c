#pragma once

#include <array>

#include "engine/scene/Component.h"

class Label;
class Sprite;
class TweenPlayer;
struct TableHeader_CurationInfo;
struct TableHeader_PackageData;
struct TableHeader_StoreProductInfo;

/// The timed offer: one store package, chosen by the device's UTC clock whenever the panel is shown.
class UI_CurationInfo : public Component {
public:
    void OnClickBuy();
    void BuyProduct();

    /// All that is seen of it; hidden while nothing is on offer.
    Handle<Node> curationRoot;
    Handle<Label> title;
    Handle<Label> serviceDate;
    /// Filled only for a package of exactly this many lines. Icons and labels have their pivots at the right.
    std::array<Handle<Sprite>, 2> rewardIcons;
    std::array<Handle<Label>, 2> rewardValues;
    Handle<Label> buttonTitle;
    Handle<Label> cost;
    /// Its node marks an offer that is shown for the first time.
    Handle<TweenPlayer> noticeTweenPlayer;
    Handle<TweenPlayer> clickTweenPlayer;
    /// The offer last shown.
    int checkCurationID = 0;
    const TableHeader_StoreProductInfo* productInfo = nullptr;

    void OnEnable() override;

private:
    void ShowOffer(const TableHeader_CurationInfo& offer);
    void ShowPrice();
    void ShowReward(size_t slot, const TableHeader_PackageData& line);
};
