AccountForm { passwords: 2 }
