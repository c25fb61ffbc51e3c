#pragma once

class Node;
class SystemScreens;

/// Registers the facade's template, `APIManager::TEMPLATE_KEY`.
void RegisterServiceTemplates();

/// Adds the login scene's consent panel, inactive, under a canvas.
Node& BuildConsentPanel(Node& canvas);

/// Adds the lasting layer that draws the desktop's system screens over everything else.
void BuildSystemScreenLayer(SystemScreens& screens);
