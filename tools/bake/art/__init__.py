"""What content programs are written with: art.model, art.texture and art.sound. See docs/art.md."""
