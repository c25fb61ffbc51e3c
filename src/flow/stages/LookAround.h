#pragma once

#include "engine/core/Enum.h"
#include "flow/stages/SubSystem.h"

/// The areas of the garden that the camera can visit: what it looks at in each, and from where.
class LookAround : public SubSystem {
public:
    NAMED_MEMBER_ENUM(eArea, Skyvine, Desert, Well, Tundra, Glacier, Hill, Max);

    bool ActiveSystem(bool flag) override;

    void SetAreaInfo(eArea area) { NowArea = area; }
    eArea GetNowAreaInfo() const { return NowArea; }
    /// After the last area comes the tree again.
    eArea ChangeToNextArea();
    /// For the tree's area, its shown model; null without a tree.
    Node* GetTarget() const;
    Node* GetDestCam() const;

    Handle<Node> GrassPos;
    Handle<Node> DesertPos;
    Handle<Node> GlacierPos;
    Handle<Node> WellPos;
    Handle<Node> TundraPos;
    Handle<Node> HillPos;
    Handle<Node> GrassDestCam;
    Handle<Node> DesertDestCam;
    Handle<Node> GlacierDestCam;
    Handle<Node> WellPosDestCam;
    Handle<Node> TundraPosDestCam;
    Handle<Node> HillPosDestCam;
    eArea NowArea = eArea::Skyvine;
};
