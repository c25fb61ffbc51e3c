/*
 * Writes the translated text of a key into the label on the same node. A label is refreshed when
 * it is enabled, when its key changes while it is live, and when the one shared watcher sees
 * another language code.
 */
#include "scenes/kit/LocalizedText.h"

#include "data/text/LocalLanguageManager.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"

/// Looks out for a change of language on behalf of all labels, so that none of them needs a frame hook.
class LocalizedText::Watcher : public Component {
public:
    static inline Handle<Watcher> Instance;

    void OnLateFrame() override {
        // `exchange` stores the current code and yields the previous one, so a change is acted on
        // once.
        if (std::exchange(shown, LocalLanguageManager::SelectCode) == LocalLanguageManager::SelectCode) return;
        for (Node* top : {&Scenes::Lasting(), &Scenes::Root()}) {
            for (LocalizedText* text : top->GetAllInChildren<LocalizedText>()) text->Refresh();
        }
    }

private:
    LocalLanguageManager::CountryCode shown = LocalLanguageManager::SelectCode;
};

void LocalizedText::SetKey(std::string value) {
    key = std::move(value);
    // A label that is not live yet gets its text from `OnEnable`.
    if (IsLive()) Refresh();
}

void LocalizedText::OnEnable() {
    if (!Watcher::Instance) {
        Node& node = Node::Create("LanguageWatcher");
        // Labels of later scenes rely on the same watcher, so it must outlive the scene that made
        // it.
        node.KeepAcrossScenes();
        Watcher::Instance = node.Add<Watcher>();
    }
    Refresh();
}

void LocalizedText::Refresh() {
    if (!key.empty()) Owner().Get<Label>()->SetText(LocalLanguageManager::GetLocalString(key));
}
