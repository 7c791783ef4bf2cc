// Keeps the Qt drawing library non-empty before any drawing code is added to it.
namespace grabwell { void qtDrawAnchor() {} }
