#pragma once

// The groups of templates that `RegisterWorldTemplates` registers.

/// The tree, the plants and the treasures.
void RegisterUnitTemplates();
/// The friends and their speech bubble.
void RegisterFriendTemplates();
/// Fruit and stars, the gift box, the tap label and the spark.
void RegisterFeedbackTemplates();
