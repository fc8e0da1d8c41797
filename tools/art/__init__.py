"""Drawing code for the pictures in ui/art/ (run through tools/draw-art)."""
