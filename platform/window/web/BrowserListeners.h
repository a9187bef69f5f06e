#pragma once
// BrowserListeners: the page's event listeners (html5.h) that feed BrowserEvents.
namespace Platform {

class WindowEvents;

// Listens on `canvas` (a CSS selector) and on the page until Stop.
void ListenToPage(WindowEvents& events, const char* canvas);
void StopListeningToPage(const char* canvas);

}  // namespace Platform
