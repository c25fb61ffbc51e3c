/*
 * Builds the stork's delivery under an inactive StorkSequence node and hands its parts to a
 * ZQCinematics on the parent node, which therefore stays outside the part that is switched off.
 * The trigger "On" takes the animator from Wait to Deliver, whose events are passed on to
 * ZQStorkEvent.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "flow/tutorial/ZQCinematics.h"
#include "scenes/templates/Figure.h"
#include "scenes/tutorial/TutorialArea.h"

void BuildStork(Node& node) {
    Node& root = node.AddChild("StorkSequence");
    root.SetActive(false);
    // Only there for the camera, which frames the dropped bag by it.
    root.Add<BoxCollider>(Vec3(1), Vec3(0, 0.5f, 0)).SetEnabled(false);

    const Figure figure(root, "Stork");
    // Held as a handle because the animator's hooks below copy it and run long after this function
    // has returned.
    const Handle<ZQStorkEvent> events = root.Add<ZQStorkEvent>();
    auto& cinematics = node.Add<ZQCinematics>();
    cinematics.StorkSeqRoot = root;
    cinematics.StorkEvent = events;
    cinematics.StorkTargetObject = root.Find("CameraTarget");
    cinematics.StorkAni = root.Add<Animator>()
                              .AddState("Wait")
                              .AddState("Deliver", figure.Clip("Deliver"))
                              .WhenTrigger("Wait", "Deliver", "On")
                              .OnEvent("OnDropBag", [events](Animator&) { events->OnDropBag(); })
                              .OnEvent("OnCreateFriend", [events](Animator&) { events->OnCreateFriend(); });
}
