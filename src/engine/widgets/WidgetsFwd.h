/*
 * Declares classes by name only, enough for pointers and references.
 */
#pragma once

class Anchor;
class Button;
class Canvas;
class Grid;
class Label;
class Panel;
class ProgressBar;
class Sprite;
class Stretch;
class Texture;
class TouchArea;
class Widget;
class WidgetAnimation;
