#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

/// Lines up its node's active children in tree order, taking them off their anchors. It does so before it is first
/// drawn and when asked, never by itself.
class Layout : public Component {
public:
    void Reposition();
    /// Before the frame is drawn, or as soon as it is live again.
    void RepositionLater();
    /// Carries out those requests.
    static void RepositionWaiting();

    /// Children in a line before the next line begins; 0 is one endless line.
    int Columns = 1;

    void OnEnable() override;

protected:
    virtual void Arrange(const std::vector<Node*>& children, size_t columns) = 0;

private:
    static inline std::vector<Handle<Layout>> waiting;

    bool requested = true;
};
