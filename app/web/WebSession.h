#pragma once
// The browser's one game session, for the probe; nullptr before it started and after it ended.
namespace VelmoraApp {

class WindowSession;
const WindowSession* CurrentWebSession();

}  // namespace VelmoraApp
