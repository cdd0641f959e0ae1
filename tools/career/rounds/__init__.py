"""From the plan to the database: `schedule` drafts each round, `tuning` measures it, and `database` writes it."""
