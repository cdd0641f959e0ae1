"""The ring that a raindrop leaves on the road."""

from art.texture import emit_texture, svg

emit_texture(svg(64, 64, '<circle cx="32" cy="32" r="26" fill="none" stroke="#FFFFFF" stroke-width="6"/>'), "Ripple")
