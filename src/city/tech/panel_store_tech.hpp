// One page of the item store: the running and the stored tech cards of a type. It follows that type's engine.
#pragma once

#include <vector>

#include "city/tech/run_tech_type_manager.hpp"
#include "ui/cards/tech_card_obj.hpp"

namespace wk {

class GridControlSize;
class Toggle;

struct CardStoreObj {
    std::shared_ptr<TechCardStore> cardData;
    Ref<CardObj> cardObj = {};
};

// The rarer card first, and then the better one.
struct SortCardBuffStore {
    bool operator()(const CardStoreObj& first, const CardStoreObj& second) const;
};

class PanelStoreTech : public Component {
public:
    static constexpr float kCardScale = 0.8f;

    explicit PanelStoreTech(CardTechType techType) : techType(techType) {}

    Ref<GridControlSize> storedTechScroll;
    std::vector<CardStoreObj> listStoredCard;  // as the grid shows them

    // Shows what the engine holds now, and follows it from then on.
    void SetupPanel();

private:
    template <class T>
    using ByLevel = RunTechTypeManager::ByLevel<T>;
    using Stored = std::shared_ptr<TechCardStore>;

    void OnBuild() override;
    void BuildSlots();
    void BuildStore();

    RunTechTypeManager& Engine() const;
    void FollowEngine();
    void SetMaxValueCardDes();
    void OnValueChangeAutoCard(bool value);

    void DisplayRunningCard(int level);
    void UpdateNoticeChange(int level);
    void OnClickRunningCard(int level);

    void SpawnAllStoredCard();
    void InstantiateCardBuff(CardStoreObj& card, int order);
    void OnAddCard(const Stored& card);
    void OnRemoveCard(const Stored& card);
    void ArrangeStore();
    void MarkUnseen(Node& view, bool isUnseen);

    void OnClickCardBuff(const Stored& card, Node& view);
    void UseCard(const Stored& card);
    void SellCard(const Stored& card);

    const CardTechType techType;
    Ref<ChangeTextLanguageControl> totalRunningTechDes;
    Ref<ChangeTextLanguageControl> maxValueTech;
    ByLevel<Ref<TechCardObj>> currentCard;
    ByLevel<Ref<Node>> activeImage;
    Ref<Toggle> autoToggle;
    Ref<Node> emptyStore;
};

}  // namespace wk
